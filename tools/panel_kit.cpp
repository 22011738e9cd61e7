// Pieces of scenery for the stage panels. Each paints flat shapes (the panels
// are run-length coded, so large even areas keep the files small) placed by
// world x within the stage's period.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "gen_panels.h"

namespace {

// Rounds half away from zero, as std::lround does, and narrows the result to an int for canvas
// coordinates.
int Lround(double v) { return static_cast<int>(std::lround(v)); }

// Snaps to the nearest multiple of 1/256, so 3.1 becomes 794/256 = 3.1015625. Such values are
// short binary fractions, so adding or subtracting two of them in double is exact.
double Grid(double v) { return std::round(v * 256) / 256; }

// A smooth value between 0 and 1 that repeats every period pixels.
double Wave(const Scene& s, int wx, int width, uint32_t salt) {
    // The period is cut into n equal cells, each at least width wide, by taking the whole number
    // of widths that fit. That way the pattern closes on itself. With a period of 2560 and width
    // 200, n is 12 and each cell is about 213.3 px. A width wider than the period still gives one
    // cell.
    const int n = std::max(1, s.period / width);
    const double cellW = static_cast<double>(s.period) / n;
    // WrapX folds world x into [0, period), so t runs from 0 up to, but not reaching, n.
    const double t = WrapX(s, wx) / cellW;
    const int cell = static_cast<int>(std::floor(t));
    const double f = t - cell;
    // Each cell boundary gets a value from 0.000 to 0.999, hashed from the seed, the salt and the
    // boundary's index. Taking the index modulo n makes boundary n reuse boundary 0's value, which
    // joins the last cell smoothly to the first.
    const double a = (Mix(s.seed ^ salt, static_cast<uint32_t>(cell % n)) % 1000) / 1000.0;
    const double b = (Mix(s.seed ^ salt, static_cast<uint32_t>((cell + 1) % n)) % 1000) / 1000.0;
    // Smoothstep between the two boundary values. The curve 3f² − 2f³ has zero slope at f = 0 and
    // f = 1, so neighbouring cells meet without a kink. At f = 0.5 the result is the plain
    // midpoint of a and b.
    return a + (b - a) * f * f * (3 - 2 * f);
}

}  // namespace

// Fills an axis-aligned ellipse one pixel row at a time, using a single Box per row, so each row
// costs one run.
void Scene::Ellipse(double cx, double cy, double rx, double ry, uint8_t colour) {
    // Radii under half a pixel are raised to 0.5. A tiny ellipse still paints a row, and the
    // division by ry below never divides by zero.
    cx = Grid(cx), cy = Grid(cy), rx = Grid(std::max(rx, 0.5)), ry = Grid(std::max(ry, 0.5));
    // Rows run from the floor of the top edge to the ceiling of the bottom edge, which covers
    // every row the ellipse can touch. Rows it misses are dropped by the test below.
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
        // Each row is sampled at its centre, y + 0.5. For cx = cy = 10 with both radii 2, row 8
        // gives dy = −0.75 and a half width of about 1.32, so Box spans x 9 to 11. Row 12 gives dy
        // = 1.25 and is skipped.
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy > 1) continue;
        // The half width at this row is snapped to the 1/256 grid again before its two ends are
        // rounded to pixel edges.
        const double half = Grid(rx * std::sqrt(1 - dy * dy));
        c.Box(Lround(cx - half), y, Lround(cx + half), y + 1, colour);
    }
}

// Draws a thick segment by stamping a filled square at evenly spaced points from one end to the
// other.
void Scene::Line(double x0, double y0, double x1, double y1, double thick, uint8_t colour) {
    x0 = Grid(x0), y0 = Grid(y0), x1 = Grid(x1), y1 = Grid(y1);  // exact differences from here on
    // Takes about one stamp per pixel along the longer axis: from (0,0) to (10,3) that is 10 steps
    // and 11 stamps, both ends included. A zero-length line still takes one step and stamps the
    // same point twice.
    const int steps = std::max(1, static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0))));
    // Half the side of each square. Any thickness under 1 still gives squares about 1 px across.
    const double r = Grid(std::max(0.5, thick / 2));
    for (int i = 0; i <= steps; ++i) {
        // Each sample point is snapped before its square is rounded to pixel edges.
        const double x = Grid(x0 + (x1 - x0) * i / steps), y = Grid(y0 + (y1 - y0) * i / steps);
        c.Box(Lround(x - r), Lround(y - r), Lround(x + r), Lround(y + r), colour);
    }
}

// Only snaps the corners to the 1/256 grid; filling the triangle is left to the canvas.
void Scene::Triangle(double ax, double ay, double bx, double by, double cx, double cy, uint8_t colour) {
    c.Triangle(Grid(ax), Grid(ay), Grid(bx), Grid(by), Grid(cx), Grid(cy), colour);
}

// Integer division that rounds toward negative infinity, where C++ division rounds toward zero.
// FloorDiv(−7, 3) is −(9 / 3) = −3 and FloorDiv(−6, 3) is −(8 / 3) = −2. The formula expects b >
// 0.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Maps any world x, negatives included, into [0, period): with a period of 2560, −5 becomes 2555.
// C++ % keeps the sign of its left operand, which is why the period is added and a second modulo
// taken.
int WrapX(const Scene& s, int wx) { return ((wx % s.period) + s.period) % s.period; }

// Fills full-width horizontal bands, one per shade from `from` to `to` inclusive, counting up or
// down as needed.
void Bands(Scene& s, int y0, int y1, int ramp, int from, int to) {
    // From 1 to 4 gives 4 bands, and from 4 to 1 gives the same 4 in reverse. When from == to, one
    // band covers the whole range.
    const int n = std::abs(to - from) + 1;
    for (int i = 0; i < n; ++i) {
        const int shade = from + (to >= from ? i : -i);
        // Band edges come from integer division of the same expression, so band i's bottom is
        // exactly band i+1's top and the last band ends on y1. Over y 0 to 300 with 4 bands, the
        // edges fall at 0, 75, 150, 225 and 300.
        s.c.Box(0, y0 + (y1 - y0) * i / n, kPanelW, y0 + (y1 - y0) * (i + 1) / n, Shade(ramp, shade));
    }
}

// Uses the same banding as Bands, but takes levels of the grey ramp instead of shades of a colour
// ramp.
void GreyBands(Scene& s, int y0, int y1, int from, int to) {
    const int n = std::abs(to - from) + 1;
    for (int i = 0; i < n; ++i) {
        const int level = from + (to >= from ? i : -i);
        s.c.Box(0, y0 + (y1 - y0) * i / n, kPanelW, y0 + (y1 - y0) * (i + 1) / n, Grey(level));
    }
}

// Scatters one-pixel stars, about perPanel of them across each panel width, one per cell.
void Stars(Scene& s, int y1, uint8_t c, int perPanel) {
    // A perPanel of 0 or less is treated as 1, which gives one cell the full panel width.
    const int step = kPanelW / std::max(1, perPanel);
    EachCell(s, step, 0, [&](int x, int, uint32_t r) {
        // The star's x lies somewhere inside its cell, taken from the low bits of the cell's
        // random word.
        const int sx = x + static_cast<int>(r % static_cast<uint32_t>(step));
        // Bits 10 and up choose y from 6 to y1 − 7, which keeps stars 6 px clear of both the top
        // edge and y1. If y1 is 12 or less, every star lands on row 6.
        const int sy = 6 + static_cast<int>((r >> 10) % static_cast<uint32_t>(std::max(1, y1 - 12)));
        s.c.Put(sx, sy, c);
        // One star in four, where bits 20 and 21 are both zero, gets a second pixel just to its
        // right.
        if ((r >> 20) % 4 == 0) s.c.Put(sx + 1, sy, c);
    });
}

// Draws the moon once, centred at world x wx, and passes r + 2 to AtWorld along with that
// position.
void Moon(Scene& s, int wx, int y, int r, uint8_t c, uint8_t shadow, bool crescent) {
    AtWorld(s, wx, r + 2, [&](int x) {
        s.Ellipse(x, y, r, r, c);
        // A crescent is cut by a shadow disc 0.85 r in radius, shifted right and up, so it reads
        // as a crescent only where shadow matches the sky behind it. A full moon instead gets a
        // small shadow spot low on its left.
        if (crescent)
            s.Ellipse(x + r * 0.45, y - r * 0.2, r * 0.85, r * 0.85, shadow);
        else
            s.Ellipse(x - r * 0.3, y + r * 0.2, r * 0.25, r * 0.2, shadow);
    });
}

// Paints a continuous hill line column by column, filling each column from its crest down to y1.
void Ridge(Scene& s, int top, int rise, int width, uint8_t c, int y1, uint32_t salt, bool jagged) {
    for (int x = 0; x < kPanelW; ++x) {
        const int wx = s.x0 + x;
        // Wave takes world x, so neighbouring panels continue the same outline, and the outline
        // repeats once per period.
        double h = Wave(s, wx, width, salt);
        // A jagged ridge mixes 70% of the broad wave with 30% of a wave a fifth as wide, never
        // narrower than 8 px, on a derived salt. This adds small teeth while keeping h within
        // 0..1.
        if (jagged) h = 0.7 * h + 0.3 * Wave(s, wx, std::max(8, width / 5), salt * 3 + 1);
        // h = 1 puts the crest at top and h = 0 at top + rise. With top 292 and rise 40, the crest
        // stays between y 292 and 332.
        s.c.Box(x, top + Lround(rise * (1 - h)), x + 1, y1, c);
    }
}

// Uses the same two-wave outline as a jagged Ridge, but hangs it down from y 0 instead of raising
// it from below.
void Ceiling(Scene& s, int depth, int rise, int width, uint8_t c, uint32_t salt) {
    for (int x = 0; x < kPanelW; ++x) {
        const double h =
            0.7 * Wave(s, s.x0 + x, width, salt) + 0.3 * Wave(s, s.x0 + x, std::max(8, width / 5), salt + 5);
        // Each column ends between depth − rise (at h = 1) and depth (at h = 0). CaveRock passes
        // depth 90 and rise 60, which gives 30 to 90 px of rock.
        s.c.Box(x, 0, x + 1, depth - Lround(rise * h), c);
    }
}

// Builds each cloud from three overlapping ellipses in c, then lays a thin highlight ellipse in
// light over them.
void Clouds(Scene& s, int y, int spread, uint8_t c, uint8_t light, int step) {
    EachCell(s, step, 120, [&](int x, int, uint32_t r) {
        const int cx = x + static_cast<int>(r % static_cast<uint32_t>(step));
        // The cloud's centre sits between y and y + spread − 1. A spread of 0 or less acts as 1.
        const int cy = y + static_cast<int>((r >> 8) % static_cast<uint32_t>(std::max(1, spread)));
        // The main half width is 40..89 px. The lobes scale with it, so every cloud keeps the same
        // shape at any size.
        const int w = 40 + static_cast<int>((r >> 16) % 50);
        s.Ellipse(cx, cy, w, 12, c);
        s.Ellipse(cx - w * 0.4, cy + 2, w * 0.5, 9, c);
        s.Ellipse(cx + w * 0.2, cy - 7, w * 0.45, 10, c);
        // The highlight is drawn last so it sits on top of the upper lobe.
        s.Ellipse(cx + w * 0.2, cy - 10, w * 0.3, 4, light);
    });
}

// Draws one tower per cell, with battlements, sometimes a spire or a lit window, and a low wall
// joining it to the next cell.
void CastleSkyline(Scene& s, int base, uint8_t c, uint8_t window, int step) {
    EachCell(s, step, 40, [&](int x, int, uint32_t r) {
        // Tower width is 3/5 of the step plus up to step/4. At step 160 that is 96..136 px, which
        // always leaves room for the curtain wall before the next cell.
        const int w = step * 3 / 5 + static_cast<int>(r % static_cast<uint32_t>(step / 4 + 1));
        const int h = 40 + static_cast<int>((r >> 6) % 90);
        const int top = base - h;
        s.c.Box(x, top, x + w, base, c);
        // Only whole merlons are drawn: one every 12 px, while a full 6 px merlon still fits
        // inside the tower's width.
        for (int bx = x; bx + 6 <= x + w; bx += 12) s.c.Box(bx, top - 6, bx + 6, top, c);  // battlements
        // One tower in three, judged by bits 14 and up, gets a spire: a triangle 20 px wide that
        // rises 34 px above the battlements.
        if ((r >> 14) % 3 == 0) {                                                          // a spire
            s.Triangle(x + w / 2.0 - 10, top - 6, x + w / 2.0 + 10, top - 6, x + w / 2.0, top - 40, c);
        }
        // One tower in two gets a 4×8 window set 14 px below its top.
        if ((r >> 17) % 2 == 0) s.c.Box(x + w / 2 - 2, top + 14, x + w / 2 + 2, top + 22, window);
        // A low curtain wall to the next tower.
        s.c.Box(x + w, base - 22, x + step, base, c);
        // The curtain wall is 22 px tall and runs from the tower's right side to the end of the
        // cell. It carries its own 5 px merlons every 10 px.
        for (int bx = x + w; bx + 5 <= x + step; bx += 10) s.c.Box(bx, base - 27, bx + 5, base - 22, c);
    });
}

// Draws one triangular peak per cell and adds a snow cap unless snow equals c.
void Mountains(Scene& s, int base, int height, uint8_t c, uint8_t snow, int step) {
    EachCell(s, step, step, [&](int x, int, uint32_t r) {
        const int cx = x + static_cast<int>(r % static_cast<uint32_t>(step));
        // Peak height is height/2 up to height. The base half width is that height plus 0..39, so
        // no flank is steeper than 45°.
        const int h = height / 2 + static_cast<int>((r >> 8) % static_cast<uint32_t>(height / 2 + 1));
        const int half = h + static_cast<int>((r >> 16) % 40);
        s.Triangle(cx - half, base, cx + half, base, cx, base - h, c);
        // The cap's lower corners sit a quarter of the way down the peak, at a quarter of its half
        // width. That puts them exactly on the flanks, so the cap is the peak's own tip
        // recoloured. Passing the same colour for c and snow skips the cap.
        if (snow != c)
            s.Triangle(cx - half * 0.25, base - h * 0.75, cx + half * 0.25, base - h * 0.75, cx, base - h, snow);
    });
}

// Draws one house per 80 px cell: a wall, a pitched roof, up to two windows and a chimney, all
// chosen from a single random word.
void Village(Scene& s, int base, uint8_t wall, uint8_t roof, uint8_t window) {
    EachCell(s, 80, 30, [&](int x, int, uint32_t r) {
        // Each house is 46..67 px wide and 34..63 px tall, shifted right 0..7 px inside its cell.
        const int w = 46 + static_cast<int>(r % 22), h = 34 + static_cast<int>((r >> 5) % 30);
        const int lx = x + static_cast<int>((r >> 10) % 8);
        s.c.Box(lx, base - h, lx + w, base, wall);
        // The roof overhangs the wall by 6 px on each side, and its peak rises 26..39 px above the
        // eaves.
        s.Triangle(lx - 6, base - h, lx + w + 6, base - h, lx + w / 2.0,
                   base - h - 26 - static_cast<int>((r >> 13) % 14), roof);
        // The left window appears unless bits 18 and up are a multiple of 3, so on two houses in
        // three. The right window appears on half the houses. Each window is 8×10 px, set 10 px
        // below the eaves.
        if ((r >> 18) % 3 != 0) s.c.Box(lx + 8, base - h + 10, lx + 16, base - h + 20, window);
        if ((r >> 20) % 2 == 0) s.c.Box(lx + w - 18, base - h + 10, lx + w - 10, base - h + 20, window);
        // The chimney is drawn after the roof, in the roof's colour. It rises from 12 to 30 px
        // above the eaves near the wall's right end.
        if ((r >> 22) % 3 == 0) s.c.Box(lx + w - 16, base - h - 30, lx + w - 9, base - h - 12, roof);  // chimney
    });
}

// Draws one tree per cell: a leaning trunk with three branches, each branch carrying a twig.
void BareTrees(Scene& s, int base, int height, uint8_t c, int step) {
    EachCell(s, step, 70, [&](int x, int, uint32_t r) {
        const double cx = x + static_cast<double>(r % static_cast<uint32_t>(step));
        // The tree is 70..99% of height tall.
        const double h = height * (0.7 + ((r >> 8) % 30) / 100.0);
        // The trunk is 7 px thick and leans 3 px to the right between its foot and its tip.
        s.Line(cx, base, cx + 3, base - h, 7, c);
        for (int b = 0; b < 3; ++b) {
            // Branches leave the trunk at 45%, 63% and 81% of its height. Each is shorter than the
            // last: 0.35, 0.29 and 0.23 of h.
            const double by = base - h * (0.45 + 0.18 * b);
            // Bits 12, 13 and 14 each choose one branch's side on their own, so the three branches
            // may all point the same way.
            const double dir = ((r >> (12 + b)) & 1) ? 1 : -1;
            const double len = h * (0.35 - 0.06 * b);
            s.Line(cx + 2, by, cx + 2 + dir * len, by - len * 0.6, 3, c);
            // The twig starts 60% of the way along its branch, on the branch line itself. It then
            // climbs more steeply, to 0.9 len out and 0.9 len up.
            s.Line(cx + 2 + dir * len * 0.6, by - len * 0.36, cx + 2 + dir * len * 0.9, by - len * 0.9, 2, c);
        }
    });
}

// Draws each tree as a trunk with flared roots running from canopyY to the ground, topped by a
// dark crown and two lighter lobes.
void Forest(Scene& s, int base, uint8_t trunk, uint8_t canopy, uint8_t canopyDark, int canopyY, int step) {
    EachCell(s, step, 90, [&](int x, int, uint32_t r) {
        const int cx = x + static_cast<int>(r % static_cast<uint32_t>(step));
        const int w = 14 + static_cast<int>((r >> 8) % 12);
        // The trunk is 14..25 px wide and runs from canopyY down to base. The canopy, drawn
        // afterwards, covers its top.
        s.c.Box(cx - w / 2, canopyY, cx + w / 2, base, trunk);
        s.Triangle(cx - w / 2.0 - 10, base, cx + w / 2.0 + 10, base, cx, base - 30, trunk);  // roots
        const int cr = 60 + static_cast<int>((r >> 14) % 30);
        // The crown's half width is 60..89 px. The dark ellipse goes first, so the two lighter
        // lobes sit over its upper left and upper right.
        s.Ellipse(cx, canopyY - 10, cr, 48, canopyDark);
        s.Ellipse(cx - cr * 0.4, canopyY - 30, cr * 0.6, 36, canopy);
        s.Ellipse(cx + cr * 0.35, canopyY - 40, cr * 0.55, 30, canopy);
    });
}

void Graves(Scene& s, int base, uint8_t c, uint8_t light, int step) {
    EachCell(s, step, 20, [&](int x, int, uint32_t r) {
        // The stone's left edge falls within the first step − 20 px of the cell, so even the
        // widest stone (18 px) stays inside it. With a step of 20 or less, every stone sits at the
        // start of its cell.
        const int gx = x + static_cast<int>(r % static_cast<uint32_t>(std::max(1, step - 20)));
        // Bits 12 and up choose one of the three stone shapes, each with about equal odds.
        switch ((r >> 12) % 3) {
            case 0:  // a rounded stone
                s.c.Box(gx, base - 16, gx + 12, base, c);
                // The rounded top is centred on the stone's upper edge, so only its upper half
                // adds to the outline.
                s.Ellipse(gx + 6, base - 16, 6, 5, c);
                s.c.Box(gx + 2, base - 14, gx + 4, base - 4, light);
                break;
            case 1:  // a cross
                s.c.Box(gx + 5, base - 24, gx + 9, base, c);
                s.c.Box(gx, base - 19, gx + 14, base - 15, c);
                break;
            default:  // a slab
                s.c.Box(gx, base - 10, gx + 18, base, c);
                s.c.Box(gx + 2, base - 9, gx + 16, base - 8, light);
                break;
        }
    });
}

// Fills the area, then adds a horizontal seam at every course and vertical joints that are
// staggered from one row of joints to the next.
void Blocks(Scene& s, int y0, int y1, uint8_t c, uint8_t seam, int course, int width) {
    s.c.Box(0, y0, kPanelW, y1, c);
    // Joints on every other course only: the panels are coded by runs along
    // each row, and every joint costs a run on every row it crosses.
    for (int y = y0; y < y1; y += course) {
        // Every course gets its horizontal seam, including the courses that get no vertical
        // joints.
        s.c.Box(0, y, kPanelW, y + 1, seam);
        const int n = (y - y0) / course;
        if (n % 2) continue;
        // Courses with joints alternate their offset between 0 and width/2: courses 0, 2 and 4 use
        // 0, width/2 and 0, which produces the stagger.
        const int shift = (n / 2 % 2) * width / 2;
        // Finds the first joint at or left of panel x 0. Joints stand at world x = k·width +
        // shift, and FloorDiv picks the k of the last one not right of x0. With x0 700, width 640
        // and shift 320, the first joint is at −380 and the next at 260 (world 960).
        for (int x = FloorDiv(s.x0 - shift, width) * width + shift - s.x0; x < kPanelW; x += width)
            s.c.Box(x, y, x + 1, std::min(y + course, y1), seam);
    }
}

// Draws one column per cell at the given offset, from y0 to y1, with a light 3 px left edge and a
// capital near the top.
void Pillars(Scene& s, int y0, int y1, int step, int offset, int width, uint8_t c, uint8_t light, uint8_t dark) {
    EachCell(s, step, width + 10, [&](int x, int, uint32_t) {
        const int px = x + offset;
        s.c.Box(px, y0, px + width, y1, c);
        s.c.Box(px, y0, px + 3, y1, light);
        // The capital overhangs the shaft by 5 px on each side. It is 8 px tall, starts 6 px below
        // y0, and has a 2 px dark line beneath it.
        s.c.Box(px - 5, y0 + 6, px + width + 5, y0 + 14, c);  // capital
        s.c.Box(px - 5, y0 + 14, px + width + 5, y0 + 16, dark);
    });
}

// Draws a round-headed window per cell. The frame goes first and the glass is inset 4 px inside
// it. A transom crosses the middle, a central disc sits in the head, and wide windows get a
// mullion.
void ArchWindows(Scene& s, int y, int h, int step, int offset, int w, uint8_t glass, uint8_t frame, uint8_t light) {
    EachCell(s, step, w + 8, [&](int x, int k, uint32_t) {
        const int wx = x + offset;
        // The round head is a circle centred w/2 below y, so the glass's top edge is y itself and
        // the frame's is y − 4. The rectangles start at that centre line.
        s.c.Box(wx - 4, y + w / 2, wx + w + 4, y + h + 4, frame);
        s.Ellipse(wx + w / 2.0, y + w / 2.0, w / 2.0 + 4, w / 2.0 + 4, frame);
        s.c.Box(wx, y + w / 2, wx + w, y + h, glass);
        s.Ellipse(wx + w / 2.0, y + w / 2.0, w / 2.0, w / 2.0, glass);
        // Windows 56 px or wider get a 3 px mullion down the middle, running through the head as
        // well.
        if (w >= 56) s.c.Box(wx + w / 2 - 1, y, wx + w / 2 + 2, y + h, frame);  // mullion
        s.c.Box(wx, y + h / 2, wx + w, y + h / 2 + 3, frame);
        // The central disc has a radius of w/5 and alternates between the light and frame colours
        // with the parity of the cell index.
        s.Ellipse(wx + w / 2.0, y + w / 2.0, w / 5.0, w / 5.0, k % 2 ? light : frame);
    });
}

// Works like ArchWindows without the glazing: a 3 px rim around a recess with a rounded head.
void Arcade(Scene& s, int y, int h, int step, int offset, int w, uint8_t recess, uint8_t rim) {
    EachCell(s, step, w + 8, [&](int x, int, uint32_t) {
        const int ax = x + offset;
        s.Ellipse(ax + w / 2.0, y + w / 2.0, w / 2.0 + 3, w / 2.0 + 3, rim);
        // The rim's box ends at y + h, level with the recess, so the opening has no sill beneath
        // it, unlike the one in Niches.
        s.c.Box(ax - 3, y + w / 2, ax + w + 3, y + h, rim);
        s.Ellipse(ax + w / 2.0, y + w / 2.0, w / 2.0, w / 2.0, recess);
        s.c.Box(ax, y + w / 2, ax + w, y + h, recess);
    });
}

// Draws cloth hanging from a pole, ending in a point below, with a trim stripe near the top and
// one of two emblems.
void Banners(Scene& s, int y, int h, int step, int offset, int w, uint8_t cloth, uint8_t trim, uint8_t emblem) {
    EachCell(s, step, w + 8, [&](int x, int, uint32_t r) {
        const int bx = x + offset;
        s.c.Box(bx - 4, y - 3, bx + w + 4, y, trim);  // the pole
        s.c.Box(bx, y, bx + w, y + h, cloth);
        // The point hangs w/2 below the cloth's bottom edge.
        s.Triangle(bx, y + h, bx + w, y + h, bx + w / 2.0, y + h + w / 2.0, cloth);
        s.c.Box(bx, y + 6, bx + w, y + 9, trim);
        const double ey = y + h * 0.4;
        // The low bit of the cell's word picks either a disc or a downward-pointing triangle. Both
        // are centred 40% of the way down the cloth.
        if (r % 2 == 0) {
            s.Ellipse(bx + w / 2.0, ey, w * 0.22, w * 0.22, emblem);
        } else {
            s.Triangle(bx + w * 0.25, ey - w * 0.2, bx + w * 0.75, ey - w * 0.2, bx + w / 2.0, ey + w * 0.3, emblem);
        }
    });
}

// Draws a wall bracket with a crosspiece at y and an oval flame above it.
void Torches(Scene& s, int y, int step, int offset, uint8_t bracket, int flameRamp) {
    EachCell(s, step, 12, [&](int x, int, uint32_t) {
        const int tx = x + offset;
        s.c.Box(tx - 2, y, tx + 3, y + 18, bracket);
        s.c.Box(tx - 5, y - 2, tx + 6, y + 1, bracket);
        // The flame spans from y − 16 to y. The + 0.5 centres it on the bracket, which runs from
        // tx − 2 to tx + 3. Its core, always a fixed yellow, sits in the flame's lower half.
        s.Ellipse(tx + 0.5, y - 8, 5, 8, Shade(flameRamp, 9));
        s.Ellipse(tx + 0.5, y - 6, 2.5, 4, Shade(kYellow, 14));
    });
}

// Draws one candelabra at panel x (it is not repeated per cell), with five candles on arms 16 px
// apart.
void Candelabra(Scene& s, int x, int top, int base, uint8_t metal, int flameRamp) {
    s.c.Box(x - 2, top + 10, x + 2, base, metal);
    s.Ellipse(x, base - 2, 10, 3, metal);  // a flat foot: nothing pointed at floor height
    for (int arm = -2; arm <= 2; ++arm) {
        const int ax = x + arm * 16;
        if (arm != 0) {
            // Outer arms hang lower: each step out from the stem drops the arm's bar another 12
            // px, and the arm's riser runs from the candle down to that bar.
            const int drop = 12 * std::abs(arm);
            // min and max let the bar run from the stem to the arm on either side. The + 1 makes
            // the bar meet the riser.
            s.c.Box(std::min(x, ax), top + 22 + drop, std::max(x, ax) + 1, top + 25 + drop, metal);
            s.c.Box(ax - 1, top + 12, ax + 2, top + 25 + drop, metal);
        }
        s.c.Box(ax - 2, top + 4, ax + 3, top + 12, Grey(24));  // candle
        // The flame sits just above the candle's top, which is at top + 4.
        s.Ellipse(ax + 0.5, top - 1, 2.5, 5, Shade(flameRamp, 11));
    }
}

// Draws a recess like Arcade's, but with a 3 px sill below it. Every cell holds the same kind of
// contents, chosen by content.
void Niches(Scene& s, int y, int h, int step, int offset, int w, uint8_t recess, uint8_t rim, int content,
            uint8_t thing, uint8_t thingDark) {
    EachCell(s, step, w + 8, [&](int x, int, uint32_t r) {
        const int nx = x + offset;
        s.Ellipse(nx + w / 2.0, y + w / 2.0, w / 2.0 + 3, w / 2.0 + 3, rim);
        s.c.Box(nx - 3, y + w / 2, nx + w + 3, y + h + 3, rim);
        s.Ellipse(nx + w / 2.0, y + w / 2.0, w / 2.0, w / 2.0, recess);
        s.c.Box(nx, y + w / 2, nx + w, y + h, recess);
        // cx is the niche's centre line and by is its floor. All contents are placed from these
        // two values.
        const double cx = nx + w / 2.0, by = y + h;
        switch (content) {
            case 0: {  // a heap of bones crowned with skulls
                // The heap is an ellipse 16 px tall, centred on the floor line.
                s.Ellipse(cx, by, w / 2.0 - 2, 16, thingDark);
                for (int i = 0; i < 3; ++i) {  // skulls: crown, sockets, nose, jaw and teeth
                    // Skulls stand 22 px apart, and the middle one sits 14 px higher than the two
                    // beside it.
                    const double sx = cx + (i - 1) * 22, sy = by - 18 - (i == 1 ? 14 : 0);
                    s.Ellipse(sx, sy - 1, 10, 8, thing);
                    s.c.Box(Lround(sx - 6), Lround(sy + 4), Lround(sx + 6), Lround(sy + 11), thing);
                    s.c.Box(Lround(sx - 6), Lround(sy - 2), Lround(sx - 1), Lround(sy + 2), thingDark);
                    s.c.Box(Lround(sx + 1), Lround(sy - 2), Lround(sx + 6), Lround(sy + 2), thingDark);
                    s.c.Box(Lround(sx - 1), Lround(sy + 3), Lround(sx + 1), Lround(sy + 6), thingDark);
                    // Four 1 px gaps, at sx − 4, sx − 1, sx + 2 and sx + 5, split the jaw into
                    // teeth.
                    for (int t = -5; t < 5; t += 3)
                        s.c.Box(Lround(sx + t + 1), Lround(sy + 8), Lround(sx + t + 2), Lround(sy + 11), thingDark);
                }

                break;
            }
            case 1:  // an urn
                // The urn is a body ellipse with a neck box above it and a dark band just above
                // its widest row.
                s.Ellipse(cx, by - 12, 8, 11, thing);
                s.c.Box(Lround(cx - 4), Lround(by - 28), Lround(cx + 4), Lround(by - 20), thing);
                s.c.Box(Lround(cx - 8), Lround(by - 14), Lround(cx + 8), Lround(by - 12), thingDark);
                break;
            case 2: {  // a robed figure on a plinth
                // top lies 35% of w below the niche's top; the figure's head and raised arm are
                // measured from it.
                const double top = y + w * 0.35;
                s.c.Box(Lround(cx - w * 0.3), Lround(by - 14), Lround(cx + w * 0.3), Lround(by), thingDark);
                s.Triangle(cx - w * 0.26, by - 14, cx + w * 0.26, by - 14, cx, top + 12, thing);
                s.c.Box(Lround(cx - w * 0.12), Lround(top + 12), Lround(cx + w * 0.12), Lround(by - 40), thing);
                s.Ellipse(cx, top + 6, w * 0.1, w * 0.12, thing);
                s.Line(cx + w * 0.1, top + 24, cx + w * 0.24, top + 6, 4, thing);  // a raised arm
                break;
            }
            case 3:  // a demon statue: horns and folded wings
                s.c.Box(Lround(cx - 10), Lround(by - 10), Lround(cx + 10), Lround(by), thingDark);
                s.Triangle(cx - 14, by - 10, cx + 14, by - 10, cx, by - 44, thing);
                s.Ellipse(cx, by - 46, 6, 6, thing);
                s.Triangle(cx - 6, by - 50, cx - 3, by - 50, cx - 8, by - 60, thing);
                s.Triangle(cx + 3, by - 50, cx + 6, by - 50, cx + 8, by - 60, thing);
                s.c.Box(Lround(cx - 3), Lround(by - 48), Lround(cx - 1), Lround(by - 46), Shade(kRed, 10));
                break;
            case 4:  // a sealed tomb plaque
                // The plaque runs from 60% of the niche's height above the floor down to 4 px
                // above it, inset 4 px from the sides. Two dark lines are cut across it, at 45%
                // and 30% of the height above the floor.
                s.c.Box(nx + 4, Lround(by - h * 0.6), nx + w - 4, Lround(by - 4), thing);
                s.c.Box(nx + 8, Lround(by - h * 0.45), nx + w - 8, Lround(by - h * 0.45) + 2, thingDark);
                s.c.Box(nx + 8, Lround(by - h * 0.3), nx + w - 8, Lround(by - h * 0.3) + 2, thingDark);
                break;
            default:  // a sarcophagus standing
                // The lid runs from 10 px below the niche's top down to the floor, inset 5 px,
                // with a rounded head and a cross seam.
                s.c.Box(nx + 5, y + 10, nx + w - 5, Lround(by), thing);
                s.Ellipse(cx, y + 12, (w - 10) / 2.0, 6, thing);
                s.c.Box(Lround(cx - 1), y + 16, Lround(cx + 2), Lround(by - 4), thingDark);
                s.c.Box(nx + 9, y + 26, nx + w - 9, y + 29, thingDark);
                break;
        }
        (void)r;
    });
}

// Teeth are drawn first as short thick spokes, then the body disc covers their inner ends,
// followed by the hole, the hub and four spokes. Later shapes paint over earlier ones, so this
// order matters.
void Gear(Scene& s, int cx, int cy, int r, int teeth, uint8_t c, uint8_t hole, double turn) {
    for (int t = 0; t < teeth; ++t) {
        // Teeth are spread evenly around a full turn, all rotated by `turn` radians.
        const double a = turn + t * 2 * std::numbers::pi / teeth;
        // Each tooth runs from 0.8 r, inside the body, to 8 px past r, and is 9 px thick.
        s.Line(cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8, cx + std::cos(a) * (r + 8),
               cy + std::sin(a) * (r + 8), 9, c);
    }
    s.Ellipse(cx, cy, r, r, c);
    // The hole is a disc of radius 0.55 r in the hole colour. The spokes below reach to 0.6 r, so
    // they cross it and meet the body.
    s.Ellipse(cx, cy, r * 0.55, r * 0.55, hole);
    s.Ellipse(cx, cy, r * 0.2, r * 0.2, c);
    for (int t = 0; t < 4; ++t) {
        const double a = turn + t * std::numbers::pi / 2;
        s.Line(cx, cy, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, 5, c);
    }
}

// Draws one chain per cell. It alternates wide and thin links and ends between 60% and 99% of the
// way from y0 to y1.
void Chains(Scene& s, int y0, int y1, int step, int offset, uint8_t c) {
    EachCell(s, step, 6, [&](int x, int, uint32_t r) {
        // The low four bits shift the chain sideways by 0..15 px.
        const int cx = x + offset + static_cast<int>(r % 16);
        const int end = y0 + (y1 - y0) * (60 + static_cast<int>((r >> 8) % 40)) / 100;
        for (int y = y0; y < end; y += 8) {
            // Link shape follows the parity of y/8 in absolute rows. With y0 a multiple of 8, the
            // chain starts with a 5 px wide link 7 rows tall, then a 1 px wide link 8 rows tall,
            // and so on.
            if ((y / 8) % 2 == 0)
                s.c.Box(cx - 2, y, cx + 3, y + 7, c);
            else
                s.c.Box(cx, y, cx + 1, y + 8, c);
        }
    });
}

void Webs(Scene& s, int step, int r, uint8_t c) {
    EachCell(s, step, r + 4, [&](int x, int k, uint32_t rnd) {
        // Alternate corners: top corners of the wall, hung between pillars.
        const bool left = k % 2 == 0;
        // Even cells anchor the web at the cell's left edge and spread it right. Odd cells anchor
        // it at x + step and spread it left. Both hang from y 0.
        const double cx = x + (left ? 0 : step), cy = 0;
        (void)rnd;
        for (int i = 0; i <= 4; ++i) {
            // The five spokes sit at 0°, 22.5°, 45°, 67.5° and 90°, sweeping from along the top
            // edge to straight down.
            const double a = std::numbers::pi / 2 * i / 4;
            const double dx = std::cos(a) * r * (left ? 1 : -1), dy = std::sin(a) * r;
            s.Line(cx, cy, cx + dx, cy + dy, 1, c);
        }
        for (int ring = 1; ring <= 3; ++ring) {
            // Rings sit at r/3, 2r/3 and r. Each is made of four straight chords between
            // neighbouring spokes.
            const double rr = r * ring / 3.0;
            for (int i = 0; i < 4; ++i) {
                const double a0 = std::numbers::pi / 2 * i / 4, a1 = std::numbers::pi / 2 * (i + 1) / 4;
                const double sgn = left ? 1 : -1;
                s.Line(cx + sgn * std::cos(a0) * rr, cy + std::sin(a0) * rr, cx + sgn * std::cos(a1) * rr,
                       cy + std::sin(a1) * rr, 1, c);
            }
        }
    });
}

// Draws one of three displays per cell. kind shifts where the cycle starts, so calls with
// different kinds show different items at the same cell index.
void Racks(Scene& s, int y, int step, int offset, uint8_t wood, uint8_t steel, uint8_t shield, int kind) {
    EachCell(s, step, 70, [&](int x, int k, uint32_t) {
        const int rx = x + offset;
        // (k + kind) % 3 steps through the three displays as the cell index rises.
        switch ((k + kind) % 3) {
            case 0:  // swords upright in a rack
                s.c.Box(rx, y + 70, rx + 64, y + 76, wood);
                for (int i = 0; i < 4; ++i) {
                    // Four swords stand 16 px apart, each a 3 px blade above a crossguard, with a
                    // grip running down to the rack bar.
                    const int sx = rx + 8 + i * 16;
                    s.c.Box(sx, y + 6, sx + 3, y + 70, steel);
                    s.c.Box(sx - 4, y + 56, sx + 7, y + 59, wood);
                    s.c.Box(sx, y + 59, sx + 3, y + 70, wood);
                }
                break;
            case 1:  // a round shield with crossed axes
                // Two hafts cross diagonally with axe heads at their upper ends, and a round
                // shield with a boss is drawn over the crossing.
                s.Line(rx + 6, y + 10, rx + 58, y + 74, 3, wood);
                s.Line(rx + 58, y + 10, rx + 6, y + 74, 3, wood);
                s.Triangle(rx + 2, y + 4, rx + 16, y + 2, rx + 6, y + 22, steel);
                s.Triangle(rx + 62, y + 4, rx + 48, y + 2, rx + 58, y + 22, steel);
                s.Ellipse(rx + 32, y + 42, 22, 22, shield);
                s.Ellipse(rx + 32, y + 42, 7, 7, steel);
                break;
            default:  // a kite shield
                // A kite shield is a box with a point 30 px below it, crossed by two steel bands.
                s.c.Box(rx + 14, y + 8, rx + 50, y + 44, shield);
                s.Triangle(rx + 14, y + 44, rx + 50, y + 44, rx + 32, y + 74, shield);
                s.c.Box(rx + 30, y + 8, rx + 34, y + 66, steel);
                s.c.Box(rx + 14, y + 26, rx + 50, y + 30, steel);
                break;
        }
    });
}

// Draws a barred opening inside a 4 px surround.
void Bars(Scene& s, int y, int h, int step, int offset, int w, uint8_t dark, uint8_t bar) {
    EachCell(s, step, w + 6, [&](int x, int, uint32_t) {
        const int bx = x + offset;
        s.c.Box(bx - 4, y - 4, bx + w + 4, y + h + 4, bar);
        s.c.Box(bx, y, bx + w, y + h, dark);
        // Uprights are 3 px wide, every 16 px starting 8 px in, as long as each one starts more
        // than 2 px short of the right edge. With w = 96 that gives six bars, at 8, 24, 40, 56, 72
        // and 88.
        for (int i = 8; i < w - 2; i += 16) s.c.Box(bx + i, y, bx + i + 3, y + h, bar);
        // A single crossbar runs a third of the way down.
        s.c.Box(bx, y + h / 3, bx + w, y + h / 3 + 3, bar);
    });
}

// Draws a valance across each cell with scallops along its edge, and a swag falling from each top
// corner to y1 at the cell's edge.
void Curtains(Scene& s, int y1, int step, uint8_t c, uint8_t fold) {
    EachCell(s, step, step, [&](int x, int, uint32_t) {
        s.c.Box(x, 0, x + step, 18, c);
        // Scallops are placed every step/4 with radius step/8, so neighbours just touch. At step
        // 320 that gives four scallops of radius 40, at x + 40, 120, 200 and 280.
        for (int i = 0; i < step; i += step / 4) {
            const double cx = x + i + step / 8.0;
            s.Ellipse(cx, 18, step / 8.0, 10, c);
        }
        // Each swag is a triangle 0.3 step wide at the top, narrowing to the cell's edge at y1.
        s.Triangle(x, 0, x + step * 0.3, 0, x, y1, c);
        s.Triangle(x + step, 0, x + step * 0.7, 0, x + step, y1, c);
        s.c.Box(x, 18, x + step, 22, fold);
    });
}

// Stacks lid, white, iris and a tall pupil from largest to smallest, then adds seven lashes above.
void Eye(Scene& s, int cx, int cy, int r, uint8_t white, uint8_t iris, uint8_t pupil, uint8_t lid) {
    s.Ellipse(cx, cy, r * 1.25, r * 0.75, lid);
    s.Ellipse(cx, cy, r * 1.1, r * 0.6, white);
    s.Ellipse(cx, cy, r * 0.5, r * 0.5, iris);
    s.Ellipse(cx, cy, r * 0.2, r * 0.32, pupil);
    // Lash roots are spaced 0.3 r apart and their tips 0.4 r, so the lashes fan outward from the
    // middle one.
    for (int i = -3; i <= 3; ++i) s.Line(cx + i * r * 0.3, cy - r * 0.8, cx + i * r * 0.4, cy - r * 1.1, 2, lid);
}

// Draws a frame disc, then twelve glass sectors alternating a and b, tracery along the sector
// edges, an inner ring and a glowing centre.
void RoseWindow(Scene& s, int cx, int cy, int r, uint8_t frame, uint8_t a, uint8_t b, uint8_t glow) {
    s.Ellipse(cx, cy, r + 6, r + 6, frame);
    for (int i = 0; i < 12; ++i) {
        // Each sector spans 30°. Its triangle's outer edge is a chord, which leaves thin slivers
        // of the frame disc showing between the chord and the rim.
        const double a0 = i * std::numbers::pi / 6, a1 = (i + 1) * std::numbers::pi / 6;
        s.Triangle(cx, cy, cx + std::cos(a0) * r, cy + std::sin(a0) * r, cx + std::cos(a1) * r, cy + std::sin(a1) * r,
                   i % 2 ? a : b);
    }
    for (int i = 0; i < 12; ++i) {
        const double t = i * std::numbers::pi / 6;
        // The tracery lines lie exactly along the sector edges.
        s.Line(cx, cy, cx + std::cos(t) * r, cy + std::sin(t) * r, 2, frame);
    }
    Ring(s, cx, cy, r * 0.55, 3, frame);
    s.Ellipse(cx, cy, r * 0.18, r * 0.18, glow);
}

// Builds a half circle from chords, going from angle π to 2π. Because y grows downward, that is
// the half above the centre.
void Arch(Scene& s, double cx, double cy, double r, double thick, uint8_t c) {
    // Uses at least 12 chords, or about one per pixel of radius for larger arches.
    const int steps = std::max(12, static_cast<int>(r));
    for (int i = 0; i < steps; ++i) {
        const double a0 = std::numbers::pi * (1 + static_cast<double>(i) / steps);
        const double a1 = std::numbers::pi * (1 + static_cast<double>(i + 1) / steps);
        s.Line(cx + std::cos(a0) * r, cy + std::sin(a0) * r, cx + std::cos(a1) * r, cy + std::sin(a1) * r, thick, c);
    }
}

// Builds a full circle from chords: at least 24, or about two per pixel of radius for larger
// rings.
void Ring(Scene& s, double cx, double cy, double r, double thick, uint8_t c) {
    const int steps = std::max(24, static_cast<int>(r * 2));
    for (int i = 0; i < steps; ++i) {
        const double a0 = i * 2 * std::numbers::pi / steps, a1 = (i + 1) * 2 * std::numbers::pi / steps;
        s.Line(cx + std::cos(a0) * r, cy + std::sin(a0) * r, cx + std::cos(a1) * r, cy + std::sin(a1) * r, thick, c);
    }
}

// Draws a back with a pointed top, a wider seat block with arms, a cushion and trims. w = h/2, so
// h = 200 gives a back 100 wide, from base − 200 down to base − 66, with its point at base − 250.
void Throne(Scene& s, int cx, int base, int h, uint8_t c, uint8_t trim, uint8_t cushion) {
    const int w = h / 2;
    s.c.Box(cx - w / 2, base - h, cx + w / 2, base - h / 3, c);  // back
    s.Triangle(cx - w / 2.0, base - h, cx + w / 2.0, base - h, cx, base - h - w / 2.0, c);
    s.c.Box(cx - w / 2 - 10, base - h / 2, cx + w / 2 + 10, base, c);  // seat and arms
    s.c.Box(cx - w / 2 + 6, base - h + 10, cx + w / 2 - 6, base - h / 2 - 4, cushion);
    s.c.Box(cx - w / 2 - 10, base - h / 2, cx + w / 2 + 10, base - h / 2 + 4, trim);
    s.c.Box(cx - w / 2, base - h, cx + w / 2, base - h + 4, trim);
    // The finial disc sits inside the back's point, a quarter of w above the top of the back.
    s.Ellipse(cx, base - h - w / 4.0, 6, 6, trim);
}

// Draws a framed round-headed opening with a dark inside, and a lit inset 6 px in whose head sits
// 10 px lower.
void Door(Scene& s, int x, int w, int base, int h, uint8_t frame, uint8_t dark, uint8_t glow) {
    const double cx = x + w / 2.0;
    // The round head is centred w/2 below the door's top, so the dark opening reaches up to base −
    // h and the frame to base − h − 6.
    s.c.Box(x - 6, base - h + w / 2, x + w + 6, base, frame);
    s.Ellipse(cx, base - h + w / 2.0, w / 2.0 + 6, w / 2.0 + 6, frame);
    s.c.Box(x, base - h + w / 2, x + w, base, dark);
    s.Ellipse(cx, base - h + w / 2.0, w / 2.0, w / 2.0, dark);
    s.c.Box(x + 6, base - h + w / 2 + 10, x + w - 6, base, glow);
    s.Ellipse(cx, base - h + w / 2.0 + 10, w / 2.0 - 6, w / 2.0 - 6, glow);
}

// Draws a bright surface line, depth bands down to the bottom of the panel, and short ripple
// dashes.
void Water(Scene& s, int y, int ramp, int shallow) {
    s.c.Box(0, y, kPanelW, y + 2, Shade(ramp, shallow + 4));
    // The bands darken from shallow down to three shades lower, never going below shade 0. A
    // shallow of 4 gives shades 4, 3, 2 and 1.
    Bands(s, y + 2, kPanelH, ramp, shallow, std::max(0, shallow - 3));
    EachCell(s, 64, 30, [&](int x, int, uint32_t r) {
        // Ripples fall between 8 px below the surface and 3 px above the panel's bottom. The same
        // bits set both ends of a dash, so every dash is 18 px long and starts 0..31 px into its
        // 64 px cell.
        const int ry = y + 8 + static_cast<int>(r % static_cast<uint32_t>(std::max(1, kPanelH - y - 10)));
        s.c.Box(x + static_cast<int>((r >> 9) % 32), ry, x + static_cast<int>((r >> 9) % 32) + 18, ry + 1,
                Shade(ramp, shallow + 2));
    });
}

// Works like Water in fixed colours: a yellow crust, five orange bands from shade 9 down to 5, and
// glowing blobs.
void Lava(Scene& s, int y) {
    s.c.Box(0, y, kPanelW, y + 3, Shade(kYellow, 12));
    Bands(s, y + 3, kPanelH, kOrange, 9, 5);
    EachCell(s, 80, 30, [&](int x, int, uint32_t r) {
        // Blobs fall between 10 px below the crust and 5 px above the panel's bottom.
        const int ry = y + 10 + static_cast<int>(r % static_cast<uint32_t>(std::max(1, kPanelH - y - 14)));
        s.Ellipse(x + static_cast<int>((r >> 9) % 60), ry, 14, 3, Shade(kYellow, 10));
    });
}

// Draws a wavy top edge and a lighter streak inside it. Both are sines of wrapped world x, so the
// outline carries on from one panel into the next.
void Mist(Scene& s, int y, uint8_t c, uint8_t light) {
    for (int x = 0; x < kPanelW; ++x) {
        const int wx = WrapX(s, s.x0 + x);
        // The top edge rises and falls 10 px about y over each 160 px of world x.
        const int top = y + Lround(10 * std::sin(wx * 2 * std::numbers::pi / 160.0));
        s.c.Box(x, top, x + 1, kPanelH, c);
        // The streak runs 18 px below y. It is 3 px tall and sways 6 px over an 80 px period, one
        // radian out of phase with the top edge.
        const int hi = y + 18 + Lround(6 * std::sin(wx * 2 * std::numbers::pi / 80.0 + 1));
        s.c.Box(x, hi, x + 1, hi + 3, light);
    }
}

// Fills from y to the bottom of the panel in one colour, painting over whatever is already there.
void Abyss(Scene& s, int y, uint8_t c) { s.c.Box(0, y, kPanelW, kPanelH, c); }
