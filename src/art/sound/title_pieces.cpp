#include "art/sound/score.h"

namespace art::music {

using enum Program;

// clang-format off
const std::array<Piece, 5> TitlePieces{{
    {"Tarvolo", Samba, 104, 2, {Flute, Trumpet},
     {{{"CM7 A7",              "gC-E -G-- A-GE -C--"},
       {"Dm7 G7",              "aD-F -A-- G-FD -b--"},
       {"Em7 A7",              "bE-G -B-- A-GE -C-E"},
       {"Dm7 G7",              "F--E D-a- b-D- --.."}}},
       {"Dm7 G7 C6 C6",        "F-ED b-D- C--- --.."},
     {{{"FM7 Fm6",             "A--- -GAF A--- -GFD"},
       {"Em7 A7",              "G--- -EGb G--- -EC-"},
       {"D7",                  "F-Fa -C-E -D-- -.aC"},
       {"Dm7 G7",              "F-FE -D-a b--- -..."}}}},

    {"Vento Norte", Baiao, 108, 0, {Flute, Accordion},
     {{{"G7",                  "g-bD -DF- F--E D-b-"},
       {"C7 G7",               "C-EG -EC- D--- --.."},
       {"G7",                  "g-bD -DF- G--F D-F-"},
       {"F D7",                "A-FC -aC- D--- --.."}}},
       {"F D7 G G",            "A-FC D-Ca g--- --.."},
     {{{"C",                   "E--E -EG- E-DC -DE-"},
       {"G7",                  "D--D -DF- D-Cb -CD-"},
       {"Am7",                 "C--C -CE- C-ba -bC-"},
       {"F D7",                "a-CF -EC- D-F- A-.."}}}},

    {"Tarde de Papel", Bossa, 78, 3, {Vibraphone, Flute},
     {{{"CM7",                 "E--D -E-g ---- .gab"},
       {"D7",                  "C--b -C-E ---- -D-."},
       {"Dm7 G7",              "F--E -F-a b--D -E-D"},
       {"Em7 A7",              "b--- -.gb C--E ---."}}},
       {"Dm7 G7 C6 C6",        "a-CE -Db- C--- --.."},
     {{{"Gm7 C7",              ".bDF -A-- G--E -D-C"},
       {"FM7",                 "E--- -C-a ---- ..aC"},
       {"Fm6 Bb7",             "D--F -G-F D--C -a--"},
       {"Am7 G7",              "g--a -C-E D--- --.."}}}},

    {"Na Laje", Funk, 122, -2, {Marimba, Brass},
     {{{"Am7",                 "a.aC ..E. ..D. C.a."},
       {"FM7",                 "a.aC ..F. ..E. C-.."},
       {"Dm7",                 "a.aD ..F. ..A. G.F."},
       {"E7",                  "E--D --b. ..g. b-.."}}},
       {"Dm7 E7 Am Am",        "F.ED E.b. a--- ...."},
     {{{"FM7",                 "A--G --E- --.. C.E."},
       {"G",                   "G--E --D- --.. b.D."},
       {"Em7 Am7",             "E--G --B- A--G --E."},
       {"Dm7 E7",              "F.F. E.D. E--- ...."}}}},

    {"Domingo Azul", Samba, 96, -3, {Clarinet, NylonGuitar},
     {{{"C6",                  ".EDC E-G- -E-C -a-g"},
       {"E7 Am7",              ".bag b-E- C--- -.ab"},
       {"Gm7 C7",              "D-Db -D-F E-EC -E-G"},
       {"FM7 G7",              "A--F -C-a b-D- G-.."}}},
       {"Dm7 G7 C6 C6",        "A-FD -bD- C--- --.."},
     {{{"Bm7b5 E7",            "D-FA -F-D E--b -g--"},
       {"Am7",                 "a-CE -G-E ---- .EDC"},
       {"D7",                  "a-CD -F-A -F-D -C-a"},
       {"G7",                  "b--D -F-E D--- ...."}}}},
}};
// clang-format on

} // namespace art::music
