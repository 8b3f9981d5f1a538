#pragma once

#include "engine/math/color.h"

namespace art {

using namespace engine;

enum class Build { Slim, Sturdy, Heavy, Feminine };
enum class Hair { Crop, Quiff, Curls, Afro, Ponytail, Bun, Balding };
enum class Beard { None, Moustache, Full };

// The wardrobe offers the first values of these, in this order.
enum class Hat { None, Cap, Bucket, BackwardCap };
enum class Glasses { None, Shades };
enum class Shirt { None, Tee, Vest, Jersey, Hoodie, Apron };
enum class Trousers { BoardShorts, Bermudas, Jeans, Skirt };
enum class Shoes { FlipFlops, Sandals, Trainers, FootballBoots, Boots };

/// Everything about a person that changes the mesh.
struct Figure {
    Build build = Build::Slim;
    Hair hair = Hair::Crop;
    Shirt shirt = Shirt::Tee;
    Trousers trousers = Trousers::BoardShorts;
    Shoes shoes = Shoes::FlipFlops;
    Hat hat = Hat::None;
    Glasses glasses = Glasses::None;
    Beard beard = Beard::None;

    bool operator==(const Figure&) const = default;
};

/// The parts of a person that are coloured apart, in the order of the renderer's palette.
enum class Dye { Skin, Hair, Eyes, Shirt, Trousers, Shoes, Hat, Glasses, Count };

struct Looks {
    Figure figure;
    /// In metres. Only at the standard stature does a person fit the bicycle and the seats.
    float stature = 1.75f;
    Color skin, hair, shirt, trousers, shoes;
    Color hat = rgb(0xF2F0E6);
    Color eyes = rgb(0x5A3418);
    Color glasses = rgb(0x23232B);
};

/// Who is who.
namespace cast {
Looks player();
/// 1..10. Each has a shirt colour of their own.
Looks rival(int number);
Looks companion();
Looks pro();
/// 0..3.
Looks attendant(int index);
/// Kind 1 is a man, 2 a woman with long hair and 3 an old man. Any `variant` from 0 up gives other colours.
Looks pedestrian(int kind, int variant);
} // namespace cast

} // namespace art
