#pragma once

#include "engine/render/bitmap.h"

namespace art {

/// Each value is a code point of the icon font, except for the game's own icons, which count from 1.
enum class Icon : char32_t {
    Kite = 1,
    Reel,

    // Directions and plain actions.
    Up = 0xF143,
    Down = 0xF140,
    Left = 0xF141,
    Right = 0xF142,
    DoubleUp = 0xF13F,
    DoubleDown = 0xF13C,
    ArrowUp = 0xF05E,
    ArrowDown = 0xF046,
    ArrowLeft = 0xF04E,
    ArrowRight = 0xF055,
    Back = 0xF04D,
    Move = 0xF1B6,
    Close = 0xF156,
    Check = 0xF12C,
    Plus = 0xF415,
    Minus = 0xF374,
    Play = 0xF40A,
    Pause = 0xF3E4,
    Skip = 0xF211,
    Refresh = 0xF450,
    Undo = 0xF54D,
    RotateLeft = 0xF465,
    RotateRight = 0xF467,
    Swap = 0xF4E1,
    Delete = 0xF1C0,
    Save = 0xF193,
    Exit = 0xF206,
    Power = 0xF425,
    Home = 0xF2DC,
    Help = 0xF2D6,
    Info = 0xF64E,
    Alert = 0xF026,
    Lock = 0xF33E,
    Hand = 0xF1B7,

    // Settings and the device.
    Settings = 0xF493,
    Tune = 0xF62E,
    Gamepad = 0xF297,
    Volume = 0xF57E,
    Music = 0xF387,
    Screen = 0xF379,
    Picture = 0xF2F5,
    Language = 0xF5CA,
    Globe = 0xF1E7,
    Chip = 0xF61A,
    Memory = 0xF35B,
    Gauge = 0xF4C5,
    Phone = 0xF11D,
    Console = 0xF18D,
    Video = 0xF381,
    Offline = 0xF5AA,

    // The view and the weather.
    Camera = 0xF100,
    Eye = 0xF208,
    Zoom = 0xF0A5,
    Target = 0xF1A4,
    Map = 0xF34D,
    Marker = 0xF34E,
    Pointer = 0xF390,
    Sun = 0xF599,
    Sunset = 0xF59A,
    Cloud = 0xF595,
    Wind = 0xF59D,
    Clock = 0xF150,

    // People and vehicles.
    Person = 0xF004,
    People = 0xF00E,
    Face = 0xF643,
    Talk = 0xF369,
    Walk = 0xF583,
    Run = 0xF46E,
    Seat = 0xF482,
    Shirt = 0xF53F,
    Hanger = 0xF2C8,
    Glasses = 0xF4E0,
    Bike = 0xF0A3,
    Car = 0xF10B,
    Steering = 0xF4D4,
    Horn = 0xF0E6,
    Fire = 0xF238,
    Flash = 0xF241,

    // Goods and prizes.
    Coin = 0xF178,
    Cash = 0xF116,
    Cart = 0xF110,
    Shop = 0xF4DC,
    Gift = 0xF2A1,
    Box = 0xF3D6,
    Shield = 0xF498,
    Star = 0xF4CE,
    Heart = 0xF2D1,
    Trophy = 0xF538,
    Crown = 0xF1A5,
    Sword = 0xF4E5,
    Flag = 0xF23B,
    Scissors = 0xF190,
    Pencil = 0xF3EB,
    Brush = 0xF0E3,
    Palette = 0xF3D8,
    Grid = 0xF570,
    Book = 0xF0BE,
};

/// White with a dark edge, so that it can be tinted and reads against any background.
engine::Bitmap paintIcon(Icon icon);

} // namespace art
