/*
 * Describes people as plain values: a figure, which settles the mesh, a stature and a set of
 * colours. The player, the companion and the pro are written out in their functions, rivals and
 * attendants come from tables, and pedestrians are put together from a kind's figures and short
 * lists of colours. The functions keep no state and return by value, so the same arguments give
 * the same person. The tables fill Looks and Figure by position, so a change to the order of those
 * fields has to be carried through every row.
 */
#include "art/people/looks.h"

#include <array>

namespace art::cast {
namespace {

constexpr Color Fair = rgb(0xF5C9A6);
constexpr Color Olive = rgb(0xE3AB7E);
constexpr Color Tan = rgb(0xCE8F5F);
constexpr Color Bronze = rgb(0xAE7045);
constexpr Color Brown = rgb(0x8A5433);
constexpr Color Dark = rgb(0x673E28);

constexpr Color Jet = rgb(0x30241F);
constexpr Color Chestnut = rgb(0x53321E);
constexpr Color Auburn = rgb(0x8A3C1C);
constexpr Color Bleached = rgb(0xEBCB7A);
constexpr Color Silver = rgb(0xD5D3CF);

constexpr Color White = rgb(0xF4F1E8);
constexpr Color Ink = rgb(0x2C2F3A);
constexpr Color Denim = rgb(0x41699E);
constexpr Color Khaki = rgb(0xC2A878);
constexpr Color Leather = rgb(0x7A4A2A);
constexpr Color Red = rgb(0xE23B32);
constexpr Color Orange = rgb(0xF7851F);
constexpr Color Yellow = rgb(0xFFCE26);
constexpr Color Lime = rgb(0x9BD636);
constexpr Color Green = rgb(0x1FA355);
constexpr Color Teal = rgb(0x1CC2BC);
constexpr Color Blue = rgb(0x2470DB);
constexpr Color Violet = rgb(0x8A4BD6);
constexpr Color Pink = rgb(0xF75C9E);

// The player and the companion share this stature, which is also the default in Looks, so the two
// numbers belong together.
constexpr float Standard = 1.75f;

// The colours are skin, hair, shirt, trousers, shoes and hat.
constexpr std::array<Looks, 10> Rivals{{
    {{Build::Slim, Hair::Crop, Shirt::Vest, Trousers::BoardShorts, Shoes::FlipFlops, Hat::Cap},
     1.72f,
     Brown,
     Jet,
     Red,
     Ink,
     White,
     White},
    {{Build::Sturdy, Hair::Afro, Shirt::Jersey, Trousers::Bermudas, Shoes::Trainers},
     1.8f,
     Dark,
     Jet,
     Green,
     White,
     Yellow},
    {{Build::Feminine, Hair::Ponytail, Shirt::Tee, Trousers::Jeans, Shoes::Trainers, Hat::Cap},
     1.66f,
     Olive,
     Chestnut,
     Violet,
     Denim,
     White,
     Yellow},
    {{Build::Heavy, Hair::Crop, Shirt::Tee, Trousers::Bermudas, Shoes::Sandals, Hat::Bucket, Glasses::None,
      Beard::Full},
     1.76f,
     Tan,
     Jet,
     Orange,
     Denim,
     Leather,
     Khaki},
    {{Build::Slim, Hair::Quiff, Shirt::Jersey, Trousers::BoardShorts, Shoes::FootballBoots},
     1.68f,
     Bronze,
     Bleached,
     Blue,
     White,
     Orange},
    {{Build::Feminine, Hair::Afro, Shirt::Vest, Trousers::BoardShorts, Shoes::Sandals},
     1.68f,
     Brown,
     Chestnut,
     Pink,
     Teal,
     White},
    {{Build::Sturdy, Hair::Crop, Shirt::Vest, Trousers::Jeans, Shoes::Boots, Hat::BackwardCap,
      Glasses::Shades},
     1.83f,
     Olive,
     Jet,
     White,
     Ink,
     Leather,
     Red},
    {{Build::Slim, Hair::Curls, Shirt::Hoodie, Trousers::Bermudas, Shoes::Trainers},
     1.7f,
     Fair,
     Auburn,
     Teal,
     Khaki,
     Red},
    {{Build::Heavy, Hair::Balding, Shirt::Jersey, Trousers::BoardShorts, Shoes::FlipFlops, Hat::None,
      Glasses::None, Beard::Moustache},
     1.73f,
     Bronze,
     Jet,
     Lime,
     Blue,
     Ink},
    {{Build::Slim, Hair::Curls, Shirt::Tee, Trousers::BoardShorts, Shoes::FlipFlops, Hat::None,
      Glasses::Shades},
     1.78f,
     Dark,
     Jet,
     Ink,
     Orange,
     Yellow},
}};

// The apron is worn by attendants alone in this cast, each in a different colour. Hat::None and
// Glasses::None are spelled out only to reach the beard behind them.
constexpr std::array<Looks, 4> Attendants{{
    {{Build::Feminine, Hair::Ponytail, Shirt::Apron, Trousers::Jeans, Shoes::Trainers},
     1.68f,
     Bronze,
     Jet,
     Orange,
     Denim,
     White},
    {{Build::Heavy, Hair::Balding, Shirt::Apron, Trousers::Bermudas, Shoes::Sandals, Hat::None, Glasses::None,
      Beard::Moustache},
     1.72f,
     Olive,
     Silver,
     Green,
     Khaki,
     Leather},
    {{Build::Feminine, Hair::Bun, Shirt::Apron, Trousers::Skirt, Shoes::Sandals},
     1.65f,
     Dark,
     Jet,
     Red,
     Yellow,
     White},
    {{Build::Sturdy, Hair::Curls, Shirt::Apron, Trousers::Jeans, Shoes::Boots, Hat::Cap, Glasses::None,
      Beard::Full},
     1.8f,
     Tan,
     Chestnut,
     Blue,
     Ink,
     Leather,
     Orange},
}};

// Both figures of a kind share its stature. Colours are left out, because pedestrian() picks them
// separately.
struct Kind {
    float stature;
    std::array<Figure, 2> figures;
};

// Row 0 is kind 1. Three kinds with two figures each mean that pedestrians need six different
// figures at most, however many variants are asked for.
constexpr std::array<Kind, 3> PedestrianKinds{{
    {1.78f,
     {{{Build::Sturdy, Hair::Crop, Shirt::Tee, Trousers::Jeans, Shoes::Trainers, Hat::None, Glasses::None,
        Beard::Full},
       {Build::Slim, Hair::Curls, Shirt::Jersey, Trousers::Bermudas, Shoes::FlipFlops}}}},
    {1.67f,
     {{{Build::Feminine, Hair::Ponytail, Shirt::Vest, Trousers::Skirt, Shoes::Sandals},
       {Build::Feminine, Hair::Ponytail, Shirt::Tee, Trousers::Jeans, Shoes::Trainers, Hat::None,
        Glasses::Shades}}}},
    {1.68f,
     {{{Build::Heavy, Hair::Balding, Shirt::Tee, Trousers::Bermudas, Shoes::Sandals, Hat::Bucket,
        Glasses::None, Beard::Moustache},
       {Build::Heavy, Hair::Balding, Shirt::Vest, Trousers::Jeans, Shoes::Sandals, Hat::None, Glasses::None,
        Beard::Full}}}},
}};

// Wraps round the end of the list, so any number from 0 up picks something: 9 in a list of seven
// gives entry 2. The result refers into the array, so a temporary array may be passed only where
// the value is copied within the same expression.
template <class T, std::size_t N>
const T& pick(const std::array<T, N>& choices, int number) {
    return choices[static_cast<std::size_t>(number) % N];
}

} // namespace

// Fields of Figure that are not named keep their defaults, so there is no hat here. Red is still
// the hat's colour: dress() changes the mesh but not the palette, so a hat put on later takes it.
Looks player() {
    return {{.hair = Hair::Quiff}, Standard, Tan, Chestnut, Yellow, Blue, Green, Red};
}

// Rival 1 is row 0. Both 0 and 11 fall outside the table and end in std::out_of_range.
Looks rival(int number) {
    return Rivals.at(number - 1);
}

Looks companion() {
    Looks looks{{Build::Feminine, Hair::Ponytail, Shirt::Vest, Trousers::Bermudas, Shoes::Trainers},
                Standard,
                Tan,
                Chestnut,
                rgb(0xFF6B5C),
                Denim,
                White};
    // Set apart from the list above because the hat's colour comes before the eyes in Looks and
    // would have to be spelled out too.
    looks.eyes = rgb(0x3F7A45);
    return looks;
}

Looks pro() {
    return {{Build::Sturdy, Hair::Crop, Shirt::Tee, Trousers::Bermudas, Shoes::Trainers, Hat::BackwardCap,
             Glasses::Shades, Beard::Full},
            1.82f,
            Bronze,
            Jet,
            Ink,
            White,
            Red,
            Red};
}

// Counts from 0, unlike rival(). Other indices throw std::out_of_range.
Looks attendant(int index) {
    return Attendants.at(index);
}

Looks pedestrian(int kind, int variant) {
    // With lists of 6, 5, 7 and 5 entries, and 3 for the shoes, the outfits of a kind repeat only
    // after 210 variants.
    constexpr std::array Skins{Tan, Dark, Fair, Bronze, Olive, Brown};
    constexpr std::array Hairs{Jet, Chestnut, Jet, Auburn, Jet};
    constexpr std::array Shirts{White, Teal, Red, Lime, Pink, Blue, Orange};
    constexpr std::array Legwear{Denim, Khaki, Ink, White, Denim};
    constexpr int Elderly = 3;
    const Kind& row = PedestrianKinds.at(kind - 1);
    // The step of 2 for each kind keeps equal variants of different kinds apart: variant 0 gives
    // 2, 4 and 6, and so a Red, a Pink and an Orange shirt.
    const int number = variant + 2 * kind;
    // The figure follows the variant alone: even ones get the first of the kind, odd ones the
    // second.
    return {pick(row.figures, variant),
            row.stature,
            pick(Skins, number),
            kind == Elderly ? Silver : pick(Hairs, number),
            pick(Shirts, number),
            pick(Legwear, number),
            pick(std::array{White, Leather, Ink}, number),
            Khaki};
}

} // namespace art::cast
