/*
 * Writes out six pieces and two jingles as constant data, in the field order of `Piece` and
 * `Jingle`. A melody letter's pitch depends on the chord beside it: the E in an F7 bar sounds E
 * flat. Every cadence ends on the home chord written twice, because a bar takes one, two or four
 * chords and not three. Every bridge ends on the seventh chord a fifth above home, such as E7
 * before Am, which pulls back to the theme. The number of pieces is also fixed by the declaration
 * in score.h.
 */
#include "art/sound/score.h"

namespace art::music {

using enum Program;

// clang-format off
const std::array<Piece, 6> DuelPieces{{
    {"Cerol", Funk, 132, -3, {Brass, SquareLead},
     {{{"Am",                  "A..A ..E. G.A. ..E."},
       {"F7",                  "A..A ..E. F.E. C.a."},
       {"Am",                  "A..A ..E. G.A. ..B."},
       {"E7",                  "G--E --D. b.D. E-.."}}},
       {"F7 E7 Am Am",         "F.EC E.G. A--- ...."},
     {{{"Dm",                  "aDFa DFA. G.F. E.D."},
       {"Am",                  "eaCe aCE. D.C. b.a."},
       {"Bb",                  "fbDf bDF. D.F. B-.."},
       {"E7",                  "G.G. E.E. b.D. E-.."}}}},

    {"Relo", Batucada, 126, 0, {Trumpet, Trombone},
     {{{"Am",                  "a-CE -E-E F-ED -E--"},
       {"Dm Am",               "D-FA -F-D E--C -a--"},
       {"B7",                  "b-DF -F-F A-FD -F--"},
       {"E7",                  "E-Db -g-b E--- ...."}}},
       {"Dm E7 Am Am",         "F-ED -bg- a--- --.."},
     {{{"G7",                  "g.g. b-D- F--E -D-b"},
       {"C",                   "C.C. E-G- E--D -C-g"},
       {"F7",                  "f.f. a-C- E--C -a-C"},
       {"E7",                  "b-bE -b-g e--- ...."}}}},

    {"Peleja", Baiao, 128, 0, {Fiddle, Accordion},
     {{{"Dm",                  "DaDF DaDF A-GF -ED-"},
       {"C Dm",                "CgCE CgCE D--a --.."},
       {"Dm",                  "DaDF DaDF A-FA -FD-"},
       {"Bb A7",               "b-DF -Db- a-C- E-.."}}},
       {"Bb A7 Dm Dm",         "F-Db a-C- D--- --.."},
     {{{"G",                   "B--A G-D- G--- .DGA"},
       {"Dm",                  "A--G F-D- F--- .aDF"},
       {"C",                   "G-GE -EC- E-EC -Cg-"},
       {"A7",                  "aCEG A-G- E--- ...."}}}},

    {"Embolada", Funk, 136, 2, {AltoSax, Organ},
     {{{"Em7",                 "e.eg .a.b ..D. b.a."},
       {"Em7 A7",              "g.eg .e.d e--- ...."},
       {"Em7",                 "e.eg .a.b ..E. D.b."},
       {"C7 B7",               "C.Cb .g.e f--b --.."}}},
       {"C7 B7 Em Em",         "C.bg f.d. e--- ...."},
     {{{"Am7",                 "E--E --D. C.a. C.D."},
       {"Em7",                 "E--G --E. D.b. g.b."},
       {"C7",                  "C--E --G. B--G --E."},
       {"B7",                  "F.F. D.b. F--- ...."}}}},

    {"Linha de Fogo", Batucada, 132, -2, {Brass, Flute},
     {{{"Dm",                  "D--a -D-F -E-D -a--"},
       {"Gm",                  "D--b -D-G -F-D -b--"},
       {"C7 F",                "C--g -C-E F-AF -C--"},
       {"Em7b5 A7",            "b-DG -E-D C--a --.."}}},
       {"Em7b5 A7 Dm Dm",      "G-ED -CE- D--- --.."},
     {{{"D7",                  "A-AF -D-C -D-F -A--"},
       {"Gm",                  "B-BG -D-b -D-G -B--"},
       {"Dm Bb7",              "A-FD -F-A A-FD -b-D"},
       {"A7",                  "E.EC .E.G A--- ...."}}}},

    {"Último Fio", Baiao, 134, 3, {Trumpet, PanFlute},
     {{{"Am",                  "e--a --C- b-a- g-a-"},
       {"D7",                  "f--a --D- C--- --.."},
       {"Am",                  "e--a --C- E-D- C-E-"},
       {"G E7",                "D--b --g- b--- --.."}}},
       {"F E7 Am Am",          "F-EC b-g- a--- --.."},
     {{{"F",                   "A-AA -FC- A-AA -FC-"},
       {"G",                   "G-GG -Db- G-GA -BG-"},
       {"Am D7",               "A--E --C- D--F --A-"},
       {"E7",                  "B-GE DbD- E--- ...."}}}},
}};

// A jingle has no transposition, cadence or bridge, so its two bars must make a complete phrase.
// The F over the F chord is natural, but the one over D7 is F sharp, the third of that chord. The
// last G starts on the twelfth step and is held for three.
const Jingle Victory{"Vitória", Batucada, 126, {Trumpet, Brass},
     {{{"C F",                 "gC-E -G-- A-FC -F-A"},
       {"D7 G7 C C",           "A-FD -GB- G-EG --.."}}}};

// Comes to rest on Am, written twice to fill the second half of the bar. Over E7 the small `g` is
// G sharp: the chord puts 8 on that letter, so its key is 60 + 8 = 68. The final `a` is held for
// six steps and then rests for two.
const Jingle Defeat{"Derrota", Bossa, 112, {Trombone, Clarinet},
     {{{"Am7 Dm7",             "E--D -C-a F--E -D-a"},
       {"Bm7b5 E7 Am Am",      "D-ba g-b- a--- --.."}}}};
// clang-format on

} // namespace art::music
