/*
 * Paints the patterns that cover a whole sheet, on top of a base colour that the caller has
 * already washed over it. Most grounds hand a small shape to a helper that repeats it as strips, a
 * grid or nested rings, and the helpers paint from back to front, so that later shapes hide what
 * should not show. Shapes may run far past the sheet, which spares the helpers any clipping.
 * Several grounds leave the painter turned, shifted or flipped, so callers have to save and
 * restore it.
 */
#include "art/kites/motifs.h"

namespace art::motif {
namespace {

/// Covers everything below the curve y = `level` + `edge(x)`.
template <class Edge>
void fillBelow(Painter& painter, float level, Color color, Edge&& edge) {
    constexpr int Steps = 120;
    // Starts far below the sheet and closes along the curve from left to right. The area spans
    // just -1 to 1 in x, so a turned painter would leave corners bare.
    painter.moveTo({1, 3}).lineTo({-1, 3});
    for (int step = 0; step <= Steps; ++step) {
        const float x = 2.0f * float(step) / Steps - 1;
        painter.lineTo({x, level + edge(x)});
    }
    painter.close().fill(color);
}

/// Strips of the three papers in turn, each `height` tall, with the edge y = `edge(x)`.
template <class Edge>
void strips(Painter& painter, const Papers& papers, float height, Edge&& edge) {
    // Strips overlap downward, each covering all below its edge until the next one is painted over
    // it. With a height of 0.38 the reach is 5, giving 11 strips from -2.09 down, with strip 0
    // centred at -0.19 to 0.19. Negative numbers go to cycle() as well.
    const int reach = static_cast<int>(2 / height);
    for (int strip = -reach; strip <= reach; ++strip)
        fillBelow(painter, (float(strip) - 0.5f) * height, papers.cycle(strip), edge);
}

/// Calls `paint(centre, column, row)` for each cell of a grid, from the top down. Odd rows are shifted by
/// `stagger` cells.
template <class Paint>
void grid(Vec2 cell, float stagger, Paint&& paint) {
    // Going out to 1.5 rather than 1 leaves a margin for shifted rows and large shapes. A cell of
    // 0.38 gives 3 + 1 = 4 rows on either side of the middle one.
    const IVec2 reach = IVec2(1.5f / cell) + 1;
    for (int row = -reach.y; row <= reach.y; ++row)
        for (int column = -reach.x; column <= reach.x; ++column)
            paint(Vec2(float(column) + (row % 2 ? stagger : 0), row) * cell, column, row);
}

/// A slice of pie from the centre, straight up.
Painter& wedge(Painter& painter, float degrees) {
    // With y pointing down, -90 degrees is up. The radius of 3 reaches past the corners, even from
    // sunrise's lowered centre.
    return painter.moveTo({}).arc({}, 3, -90 - degrees / 2, -90 + degrees / 2).close();
}

/// Calls `shape(radius)` and fills it, for ever smaller radii.
template <class Shape>
void nested(const Papers& papers, float step, Shape&& shape) {
    // Large shapes go first, since each smaller one covers the middle of the last. `shape` must
    // return the painter by reference with the path unfilled; a lambda without the explicit return
    // type would return by value instead.
    for (int ring = static_cast<int>(2.2f / step); ring > 0; --ring)
        shape(float(ring) * step).fill(papers.cycle(ring - 1));
}

/// 0 at whole numbers and 1 half way between.
float sawtooth(float x) {
    // For example, 0.25 and 1.25 both give 0.5; negative values mirror the positive ones.
    return 2 * std::abs(x - std::round(x));
}

// The basic size of a pattern's parts: 0.475 for a count of 2, down to 0.271 for 5.
float pitch(int count) {
    return 1.9f / float(count + 2);
}

} // namespace

void quarters(Painter& painter, const Papers& papers, int count) {
    // An odd count divides the sheet along its diagonals, an even one along its axes. Above 3,
    // four triangles add a square in the middle, in papers that differ from the quarters beneath.
    painter.rotate(count % 2 ? 0 : 45);
    around(painter, 4, [&](int index) { wedge(painter, 90).fill(index % 2 ? papers.base : papers.second); });
    if (count > 3)
        around(painter, 4, [&](int index) {
            painter.polygon({{0, 0}, {-0.45f, -0.45f}, {0.45f, -0.45f}})
                .fill(index % 2 ? papers.second : papers.third);
        });
}

void bands(Painter& painter, const Papers& papers, int count) {
    // An odd number of bands fits into 1.9 units, so one always lies across the middle: a count of
    // 3 makes five, each 0.38 tall.
    strips(painter, papers, 1.9f / float(2 * count - 1), [](float) { return 0.0f; });
}

void stripes(Painter& painter, const Papers& papers, int count) {
    nested(papers, 0.85f / float(count + 1), [&](float reach) -> Painter& {
        return painter.rect({-reach, -1}, {2 * reach, 2});
    });
}

void chevrons(Painter& painter, const Papers& papers, int count) {
    // Lower in the middle than at the sides, so the strips point down; those of peaks point up.
    strips(painter, papers, pitch(count), [](float x) { return 0.3f - 0.9f * std::abs(x); });
}

void peaks(Painter& painter, const Papers& papers, int count) {
    strips(painter, papers, 1.3f * pitch(count), [](float x) { return 1.5f * std::abs(x) - 0.4f; });
}

void rays(Painter& painter, const Papers& papers, int count) {
    // A multiple of four, so that second paper, gap, third paper, gap closes evenly round the
    // circle. A count of 3 gives 12 slices of 30 degrees, half of them painted.
    const int slices = 4 * count;
    around(painter, slices, [&](int index) {
        if (index % 2 == 0)
            wedge(painter, 360.0f / float(slices)).fill(index % 4 ? papers.third : papers.second);
    });
}

void sunrise(Painter& painter, const Papers& papers, int count) {
    painter.translate({0, 0.65f});
    // The rays are as wide as the gaps: a count of 3 gives 16 of them, 11.25 degrees wide and 22.5
    // apart.
    around(painter, 4 * count + 4,
           [&](int) { wedge(painter, 45.0f / float(count + 1)).fill(papers.second); });
    painter.circle({0, 0.1f}, 0.4f).fillOutlined(papers.third, papers.ink, 0.04f);
}

void rings(Painter& painter, const Papers& papers, int count) {
    nested(papers, 0.6f * pitch(count), [&](float radius) -> Painter& { return painter.circle({}, radius); });
}

void lozenges(Painter& painter, const Papers& papers, int count) {
    // A star of two points with equal radii has four corners, which makes a square standing on its
    // tip.
    nested(papers, 0.7f * pitch(count),
           [&](float radius) -> Painter& { return painter.star({}, 2, radius, radius); });
}

void checks(Painter& painter, const Papers& papers, int count) {
    const Vec2 cell(pitch(count));
    grid(cell, 0, [&](Vec2 centre, int column, int row) {
        // In C++ an odd negative sum leaves -1, which still counts as true, so the pattern runs on
        // across the middle.
        if ((column + row) % 2) painter.rect(centre - cell / 2.0f, cell).fill(papers.second);
    });
}

void harlequin(Painter& painter, const Papers& papers, int count) {
    const float size = 0.65f * pitch(count);
    // A row is half a lozenge tall and shifted by half a cell, so the lozenges fit together
    // without gaps.
    grid({2 * size, 1.4f * size}, 0.5f, [&](Vec2 centre, int, int row) {
        painter.star(centre, 2, 1.4f * size, size).fill(papers.cycle(row));
    });
}

void zigzag(Painter& painter, const Papers& papers, int count) {
    strips(painter, papers, pitch(count),
           [=](float x) { return 0.26f * sawtooth(x * (1 + 0.5f * float(count)) / 1.2f) - 0.13f; });
}

void waves(Painter& painter, const Papers& papers, int count) {
    // A cosine is symmetric about x = 0, so the waves match on both sides of the spine.
    strips(painter, papers, 0.8f * pitch(count),
           [=](float x) { return 0.11f * std::cos(x * float(2 * count + 3)); });
}

void scales(Painter& painter, const Papers& papers, int count) {
    const float radius = 0.65f * pitch(count);
    // Flipped so that the grid runs from the bottom up. Each higher row then covers the tops of
    // the scales below it, leaving their rounded lower rims in view.
    painter.scale({1, -1});
    grid({2 * radius, radius}, 0.5f, [&](Vec2 centre, int, int row) {
        painter.circle(centre, radius).fillOutlined(papers.cycle(row), papers.ink, 0.02f);
    });
}

void dots(Painter& painter, const Papers& papers, int count) {
    const float step = 1.3f * pitch(count);
    grid({step, 0.8f * step}, 0.5f, [&](Vec2 centre, int, int row) {
        painter.circle(centre, 0.3f * step).fill(row % 2 ? papers.second : papers.third);
    });
}

void cross(Painter& painter, const Papers& papers, int count) {
    // Straight arms at a count of 2. At 3 the wider arm grows from a half-width of 0.3 to 0.44 at
    // its end.
    const float flare = 0.14f * float(count - 2);
    for (const auto& [width, color] : {std::pair(0.3f, papers.third), std::pair(0.18f, papers.second)})
        around(painter, 4, [&, half = width, paper = color](int) {
            painter.polygon({{-half, 0}, {-half - flare, -1.5f}, {half + flare, -1.5f}, {half, 0}})
                .fill(paper);
        });
}

void saltire(Painter& painter, const Papers& papers, int count) {
    // Turned this way the arms point at the corners, 1.41 away, which their length of 1.5 still
    // covers.
    painter.rotate(45);
    cross(painter, papers, count);
}

void pinwheel(Painter& painter, const Papers& papers, int count) {
    // Always even, so the two papers alternate all the way round.
    const int blades = 2 * count;
    const float width = 3.2f / float(blades);
    around(painter, blades, [&](int index) {
        painter.moveTo({})
            .curveTo({0.5f, -0.2f}, {0.4f, -0.9f}, {-0.2f, -1.3f})
            .lineTo({-0.2f + 1.4f * width, -1.3f});
        painter.curveTo({0.4f + width, -0.7f}, {0.5f + width / 4, -0.1f}, {})
            .fill(index % 2 ? papers.second : papers.third);
    });
}

void flames(Painter& painter, const Papers& papers, int count) {
    const auto tongues = [=](float x) {
        // From 0 to 1, so the root below never gets a negative number. At 0 the edge is highest
        // and forms a sharp tip; toward 1 it follows a quarter circle into a round hollow. The
        // squared term lowers the flames toward the sides.
        const float gap = sawtooth(x * float(count + 1) * 0.75f);
        return 0.55f * std::sqrt(gap * (2 - gap)) + 0.45f * x * x;
    };
    fillBelow(painter, -0.75f, papers.second, tongues);
    fillBelow(painter, -0.3f, papers.third, tongues);
    fillBelow(painter, 0.2f, papers.ink, tongues);
}

void arches(Painter& painter, const Papers& papers, int count) {
    nested(papers, 0.7f * pitch(count), [&](float radius) -> Painter& {
        return painter.circle({0, 0.9f}, radius);
    });
}

void teeth(Painter& painter, const Papers& papers, int count) {
    const Vec2 cell(1.2f * pitch(count));
    grid(cell, 0.5f, [&](Vec2 centre, int, int row) {
        const Vec2 half = cell / 2.0f;
        painter.polygon({centre + Vec2(0, -half.y), centre + half, centre + Vec2(-half.x, half.y)});
        painter.fill(row % 2 ? papers.third : papers.second);
    });
}

void feathers(Painter& painter, const Papers& papers, int count) {
    mirrored(painter, [&] {
        // Counts down from the lowest feather, at 77 degrees, to the highest, at -28, so that each
        // overlaps the one beneath it. The lengths shrink toward the lower ones.
        for (int feather = count + 1; feather >= 0; --feather) {
            painter.save();
            painter.translate({0, -0.1f});
            painter.rotate(-28 + 105.0f * float(feather) / float(count + 1));
            painter.ellipse({0.48f, 0}, {0.46f - 0.1f * float(feather) / float(count), 0.13f});
            painter.fillOutlined(feather % 2 ? papers.third : papers.second, papers.ink, 0.02f);
            painter.restore();
        }
    });
}

void plaid(Painter& painter, const Papers& papers, int count) {
    const float step = 1.6f * pitch(count);
    painter.rotate(count % 2 ? 45 : 0);
    around(painter, 2, [&](int way) {
        // Half a turn leaves a set of parallel lines looking the same, so the second pass needs
        // this extra quarter turn to cross the first.
        painter.rotate(float(way) * 90);
        for (int line = -4; line <= 4; ++line) {
            const float x = float(line) * step;
            painter.line({x, -2}, {x, 2}).stroke(withAlpha(papers.second, 0.65f), 0.45f * step);
            painter.line({x + step / 2, -2}, {x + step / 2, 2}).stroke(papers.third, 0.1f * step);
        }
    });
}

void web(Painter& painter, const Papers& papers, int count) {
    const int points = 2 * count + 2;
    nested(papers, 0.3f,
           [&](float radius) -> Painter& { return painter.star({}, points, radius, 0.66f * radius); });
}

void petals(Painter& painter, const Papers& papers, int count) {
    for (const auto& [reach, color] : {std::pair(0.85f, papers.second), std::pair(0.55f, papers.third)})
        around(painter, 2 * count, [&, length = reach, paper = color](int) {
            // The curve reaches three quarters of this control width, so an outer petal at a count
            // of 3 is about 0.27 wide on either side of its axis.
            const float width = 1.25f * length / float(count);
            painter.moveTo({}).curveTo({width, -length / 2}, {width, -0.8f * length}, {0, -length});
            painter.curveTo({-width, -0.8f * length}, {-width, -length / 2}, {}).fill(paper);
        });
}

void bunting(Painter& painter, const Papers& papers, int count) {
    const float size = 0.42f * pitch(count);
    grid({2.4f * size, 3 * size}, 0.5f, [&](Vec2 centre, int column, int row) {
        // The flags rise with the square of the distance from the spine, so each row sags in the
        // middle.
        const Vec2 top = centre - Vec2(0, size + 0.25f * centre.x * centre.x);
        const auto at = [&](float x, float y) { return top + Vec2(x, y) * size; };
        // Counts flags outward from the spine, so that colours mirror. A shifted row has no middle
        // flag: columns -1 and 0 both give 0, and -2 and 1 both give 1.
        const int place = row % 2 ? std::abs(2 * column + 1) / 2 : std::abs(column);
        painter.polygon({at(-1, 0), at(1, 0), at(1, 2.4f), at(0, 1.5f), at(-1, 2.4f)});
        // Adding 9, a multiple of 3, lifts negative rows above zero without changing their colour.
        // The ink serves as third colour because flags in the base paper would vanish into the
        // wash.
        painter.fill(std::array{papers.second, papers.third, papers.ink}[std::abs(place + row + 9) % 3]);
    });
}

void night(Painter& painter, const Papers& papers, int count) {
    const float step = 1.35f * pitch(count);
    grid({step, 0.75f * step}, 0.5f, [&](Vec2 centre, int, int row) {
        // An even count gives five-pointed stars, an odd one four-pointed.
        painter.star(centre, count % 2 ? 4 : 5, 0.42f * step, 0.17f * step)
            .fill(row % 2 ? papers.second : papers.third);
    });
}

} // namespace art::motif
