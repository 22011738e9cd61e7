// Each stage's scenery, after its title: the place the stage is named for,
// in colours of its own, with nothing at floor height that could pass for a
// foothold or a hazard.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "gen_panels.h"

namespace {

// Packs the material and the six floor colours into a FloorStyle. Any field not set here keeps
// FloorStyle's default.
FloorStyle Floor(Material m, uint8_t lip, uint8_t lipBelow, uint8_t face, uint8_t faceDark, uint8_t seam,
                 uint8_t deep) {
    FloorStyle f;
    f.material = m;
    f.lip = lip;
    f.lipBelow = lipBelow;
    f.face = face;
    f.faceDark = faceDark;
    f.seam = seam;
    f.deep = deep;
    return f;
}

// Short names for the shade and grey lookups, used throughout the stage painters.
uint8_t S(int ramp, int shade) { return Shade(ramp, shade); }
uint8_t G(int level) { return Grey(level); }

// --- shared scenes -----------------------------------------------------------------

// A night sky over a far horizon: bands, stars and the moon.
void NightSky(Scene& s, int ramp, int from, int to, int horizon, int moonX, uint8_t moon, bool crescent) {
    // The sky bands fill from the top down to the horizon.
    Bands(s, 0, horizon, ramp, from, to);
    // Stars stop 40 px above the horizon, and Stars keeps them a further 6 px clear, so none fall
    // among the skyline drawn later.
    Stars(s, horizon - 40, G(22), 20);
    // A moon colour of 0 means no moon. The shadow is the sky's top band, so a crescent's cut
    // blends into the sky around it.
    if (moon != 0) Moon(s, moonX, 70, 24, moon, S(ramp, from), crescent);
}

// A hall's back wall of large blocks from the ceiling down to y1.
void HallWall(Scene& s, int y1, uint8_t wall, uint8_t seam) { Blocks(s, 0, y1, wall, seam, 48, 640); }

// A ceiling beam with arches running along the top of a hall.
void Vault(Scene& s, uint8_t c, uint8_t dark, int step) {
    // The beam is 14 px tall, with a 3 px dark underside.
    s.c.Box(0, 0, kPanelW, 14, c);
    s.c.Box(0, 14, kPanelW, 17, dark);
    EachCell(s, step, 0, [&](int x, int, uint32_t) {
        for (int i = 0; i < step; ++i) {
            // t runs from −1 to 1 across the cell, sampled at the centre of each column.
            const double t = (i + 0.5) / step * 2 - 1;
            // The drop below the beam is 28(1 − √(1 − t²)). It is 0 at the cell's middle and close
            // to 28 at its edges, so each cell shows an arch whose springing meets its
            // neighbours'. At step 160, column 0 gives t ≈ −0.994 and a drop of 24.
            const int h = static_cast<int>(28 * (1 - std::sqrt(std::max(0.0, 1 - t * t))));
            s.c.Box(x + i, 17, x + i + 1, 17 + h, c);
        }
    });
}

// Reeds rising out of water at y, short of the ground above them.
void Reeds(Scene& s, int y, int height, uint8_t stem, uint8_t head, int step) {
    EachCell(s, step, 10, [&](int x, int, uint32_t r) {
        for (int i = 0; i < 3; ++i) {
            // Three reeds per cell, each taking its x and height from different bit ranges of the
            // same word.
            const int rx = x + static_cast<int>((r >> (i * 5)) % static_cast<uint32_t>(step));
            // Each reed is 60..99% of height tall and rises from y.
            const int h = height * (60 + static_cast<int>((r >> (i * 3 + 7)) % 40)) / 100;
            s.c.Box(rx, y - h, rx + 2, y, stem);
            // The head is 4 px wide and 9 px tall, capping the top of the stem.
            s.c.Box(rx - 1, y - h, rx + 3, y - h + 9, head);
        }
    });
}

// Posts standing in the water under a raised walk.
void Posts(Scene& s, int y0, int step, uint8_t c, uint8_t dark) {
    EachCell(s, step, 12, [&](int x, int, uint32_t) {
        // Each post is 10 px wide, starting at x + 20 and running down to the panel's bottom, with
        // its right 3 px in the darker colour.
        s.c.Box(x + 20, y0, x + 30, kPanelH, c);
        s.c.Box(x + 27, y0, x + 30, kPanelH, dark);
    });
}

// Rounded rock hanging from a cave's ceiling and rising from its far floor.
void CaveRock(Scene& s, uint8_t far, uint8_t near, int farFloor) {
    // Hanging rock along the top is 30 to 90 px deep.
    Ceiling(s, 90, 60, 90, far, 11);
    EachCell(s, 80, 30, [&](int x, int, uint32_t r) {
        // Each 80 px cell gets one stalactite: an ellipse centred on row 0, so only its lower half
        // shows. It is 14..23 px in half width and hangs 30..99 px.
        const int cx = x + static_cast<int>(r % 60);
        const int len = 30 + static_cast<int>((r >> 7) % 70);
        s.Ellipse(cx, 0, 14 + static_cast<int>((r >> 15) % 10), len, near);
    });
    // The far floor's crest lies between farFloor − 80 and farFloor − 10, and the ridge is filled
    // down to farFloor.
    Ridge(s, farFloor - 80, 70, 120, far, farFloor, 23, true);
}

// Wisps of light drifting in the dark, faint enough not to pass for shots.
void Wisps(Scene& s, int y0, int y1, uint8_t c, int step) {
    EachCell(s, step, 10, [&](int x, int, uint32_t r) {
        // Each wisp is a 4×3 ellipse at a height between y0 and y1 − 1.
        const int wy = y0 + static_cast<int>(r % static_cast<uint32_t>(std::max(1, y1 - y0)));
        s.Ellipse(x + static_cast<int>((r >> 10) % static_cast<uint32_t>(step)), wy, 4, 3, c);
    });
}

// A band of skulls set in the wall.
void SkullFrieze(Scene& s, int y, uint8_t bone, uint8_t hole, uint8_t band) {
    // The band is 20 px tall, and each 64 px cell holds one skull at its middle.
    s.c.Box(0, y, kPanelW, y + 20, band);
    EachCell(s, 64, 16, [&](int x, int, uint32_t) {  // a skull: crown, sockets, nose and teeth
        s.Ellipse(x + 32, y + 8, 8, 6, bone);
        s.c.Box(x + 27, y + 12, x + 38, y + 18, bone);
        s.c.Box(x + 27, y + 7, x + 31, y + 11, hole);
        s.c.Box(x + 33, y + 7, x + 37, y + 11, hole);
        s.c.Box(x + 31, y + 12, x + 33, y + 14, hole);
        // Three 1 px gaps, at x + 29, x + 32 and x + 35, mark the teeth.
        for (int t = 28; t < 37; t += 3) s.c.Box(x + t + 1, y + 15, x + t + 2, y + 18, hole);
    });
}

// A walk drawn as a deck `rows` thick over open space: what flies, leaps or
// falls below the walking surface passes under the walk, not through ground.
FloorStyle Deck(FloorStyle f, int rows = 12) {
    // Works on its own copy of the style and returns it, leaving the caller's FloorStyle
    // unchanged. rows defaults to 12.
    f.open = true;
    f.faceDepth = rows;
    f.foundation = false;
    return f;
}

// The hall goes on down below its walks: the wall in darker courses and a row
// of deep arches whose piers carry the walk.
void Undercroft(Scene& s, int top, uint8_t wall, uint8_t seam, uint8_t recess, uint8_t rim, int step) {
    // Courses are half as tall as the hall wall's (24 px), with joints every 160 px.
    Blocks(s, top, kPanelH, wall, seam, 24, 160);
    // Arches w = 2/3 step wide at offset step/6 sit centred in their cells, leaving piers step/3
    // wide. They start 26 px below top and reach the panel's bottom.
    Arcade(s, top + 26, kPanelH - top, step, step / 6, step * 2 / 3, recess, rim);
}

// A drop into the open: cliffs falling away in two layers, and mist at the foot.
void Ravine(Scene& s, int top, uint8_t deep, uint8_t far, uint8_t near, uint8_t mist, uint8_t light, uint32_t salt) {
    // Each layer covers the one before: dark backdrop first, then far cliffs, near cliffs and
    // finally mist.
    s.c.Box(0, top, kPanelW, kPanelH, deep);
    // The far cliffs crest between top + 24 and top + 74, and the near ones between top + 60 and
    // top + 104. Both are filled to the panel's bottom.
    Ridge(s, top + 24, 50, 110, far, kPanelH, salt, true);
    Ridge(s, top + 60, 44, 70, near, kPanelH, salt + 1, true);
    // The mist's top edge sways about 24 px above the panel's bottom.
    Mist(s, kPanelH - 24, mist, light);
}

// Rock spires rising from the floor of a chasm far below.
void Spires(Scene& s, int base, int height, uint8_t c, int step, uint32_t salt) {
    // Here salt is passed as EachCell's second argument.
    EachCell(s, step, static_cast<int>(salt), [&](int x, int, uint32_t r) {
        const double cx = x + static_cast<double>(r % static_cast<uint32_t>(step));
        // Each spire is 50..99% of height tall, with a half width of 10..19 px at its foot.
        const double h = height * (0.5 + ((r >> 8) % 50) / 100.0), w = 10 + (r >> 16) % 10;
        s.Triangle(cx - w, base, cx + w, base, cx, base - h, c);
    });
}

// --- the stages --------------------------------------------------------------------

FloorStyle Graveyard(Scene& s) {  // 1: the graveyard before the castle gate
    // Sky bands from shade 1 to 4 fill the top 300 px, with a crescent moon at world x 1000.
    NightSky(s, kIndigo, 1, 4, 300, 1000, S(kYellow, 14), true);
    // Towers stand on y 300, the horizon, one per 160 px, with yellow windows.
    CastleSkyline(s, 300, S(kIndigo, 0), S(kYellow, 8), 160);
    // The hills are drawn after the skyline and cover its lower edge, with their crest between y
    // 292 and 332.
    Ridge(s, 292, 40, 200, S(kViolet, 1), 480, 5, false);
    // Trees stand on y 350 and grow up to about 148 px tall.
    BareTrees(s, 350, 150, S(kViolet, 0), 320);
    Graves(s, 346, G(7), G(10), 80);
    // The gatehouse at the stage's end, the gate in it drawn with the exit.
    AtWorld(s, 5600, 200, [&](int x) {
        s.c.Box(x - 40, 60, x + 200, 380, G(8));
        // Merlons 10 px wide, every 20 px along the top.
        for (int bx = x - 40; bx < x + 200; bx += 20) s.c.Box(bx, 44, bx + 10, 60, G(8));
        s.c.Box(x - 40, 60, x + 200, 64, G(11));
        // A lit slit window, 8×30 px.
        s.c.Box(x + 20, 100, x + 28, 130, S(kYellow, 8));
    });
    // The path runs along the hill's edge over a misty hollow.
    Ravine(s, 379, S(kIndigo, 0), S(kViolet, 2), S(kIndigo, 1), S(kViolet, 3), S(kViolet, 5), 31);
    // Deck turns the earth floor into a 12-row walk laid over the ravine painted just before.
    return Deck(Floor(Material::kEarth, S(kLime, 10), S(kGreen, 6), S(kOrange, 2), S(kOrange, 0), S(kOrange, 1),
                      S(kOrange, 1)));
}

FloorStyle FlameCorridor(Scene& s) {  // 2
    // The wall goes first; windows, pillars, vault and torches are all drawn over it.
    HallWall(s, 480, S(kRed, 2), S(kRed, 1));
    ArchWindows(s, 70, 150, 320, 120, 56, S(kOrange, 7), S(kRed, 1), S(kYellow, 9));
    // Full-height pillars every 320 px, at the cells' left edges, run between the windows placed
    // at offset 120.
    Pillars(s, 30, 480, 320, 0, 30, S(kRed, 3), S(kOrange, 5), S(kRed, 1));
    Vault(s, S(kRed, 1), S(kRed, 0), 160);
    // Torches on the wall at y 280, every 160 px.
    Torches(s, 280, 160, 130, G(5), kOrange);
    // Everything below y 420 is blacked out. The lava from 440 then covers the lower part, leaving
    // a dark strip from 420 to 440 above its glow.
    Abyss(s, 420, S(kRed, 0));
    Lava(s, 440);
    // The only floor here not passed through Deck. Its colours match PaintStageScenery's fallback.
    return Floor(Material::kStone, G(25), G(19), G(11), G(5), G(7), G(6));
}

FloorStyle Waterway(Scene& s) {  // 3
    // Teal blocks cover the whole panel in 24 px courses, with joints every 320 px.
    Blocks(s, 0, 480, S(kTeal, 2), S(kTeal, 1), 24, 320);
    // One arch per 320 px cell, 200 px wide and running from y 110 to 410.
    Arcade(s, 110, 300, 320, 40, 200, S(kTeal, 0), S(kTeal, 3));
    EachCell(s, 320, 8, [&](int x, int, uint32_t) {  // drains spilling into the channel
        // A drain at x + 300 on row 76, with a stream 8 px wide falling from it to y 110.
        s.Ellipse(x + 300, 76, 12, 10, G(3));
        s.c.Box(x + 296, 76, x + 304, 110, S(kCyan, 6));
    });
    // The channel's wall runs down to the water between the walks.
    Blocks(s, 376, 420, S(kTeal, 1), S(kTeal, 0), 14, 64);
    // The water's surface lies at 420, so the small blocks from 376 to 420 form the channel's wall
    // above it.
    Water(s, 420, kCyan, 4);
    return Deck(Floor(Material::kStone, G(24), G(18), G(12), G(6), G(8), G(7)));
}

FloorStyle StatueHall(Scene& s) {  // 4
    HallWall(s, 480, G(8), G(6));
    // Two niches per 320 px, at offsets 110 and 270, both holding robed figures (content 2).
    Niches(s, 130, 170, 320, 110, 84, G(4), G(12), 2, G(19), G(11));
    Niches(s, 130, 170, 320, 270, 84, G(4), G(12), 2, G(19), G(11));
    // Pillars come only every 640 px, so they fall between every other pair of niches.
    Pillars(s, 30, 480, 640, 0, 26, G(13), G(18), G(9));
    Vault(s, G(11), G(6), 320);
    // The undercroft starts at 437 and covers the wall below the walk.
    Undercroft(s, 437, G(6), G(4), G(2), G(9), 160);
    return Deck(Floor(Material::kMarble, G(27), G(22), G(16), G(10), G(12), G(9)));
}

FloorStyle CrowForest(Scene& s) {  // 5
    // Purple sky bands brighten from shade 1 to 5 down to y 330.
    Bands(s, 0, 330, kPurple, 1, 5);
    // A full moon with a spot, at world x 1500 and y 90.
    Moon(s, 1500, 90, 34, S(kPink, 12), S(kPurple, 1), false);
    // This ridge is filled to 480; the trees and ravine drawn later cover its lower part.
    Ridge(s, 230, 70, 60, S(kPurple, 0), 480, 3, true);
    // Trees up to about 257 px tall stand on y 430. The ravine from 428 covers their feet.
    BareTrees(s, 430, 260, S(kViolet, 0), 160);
    Ravine(s, 428, S(kPurple, 0), S(kPurple, 2), S(kViolet, 1), S(kPurple, 3), S(kPurple, 5), 17);
    // The earth walk is laid as a deck over the ravine.
    return Deck(Floor(Material::kEarth, S(kYellow, 10), S(kOrange, 6), S(kOrange, 3), S(kOrange, 1), S(kOrange, 2),
                      S(kOrange, 1)));
}

FloorStyle FrogSwamp(Scene& s) {  // 6
    // Teal sky bands run down to 300.
    Bands(s, 0, 300, kTeal, 2, 5);
    // Mist is drawn before the trees, so the trees stand in front of it.
    Mist(s, 200, S(kTeal, 4), S(kTeal, 6));
    BareTrees(s, 380, 200, S(kTeal, 1), 320);
    // The ridge crests between 250 and 300 and is filled to 330, where the dark swamp begins.
    Ridge(s, 250, 50, 80, S(kTeal, 2), 330, 9, true);
    // A boardwalk on posts over the swamp's water.
    Abyss(s, 330, S(kGreen, 1));
    Water(s, 350, kTeal, 2);
    // Posts every 128 px run from 320, just above the dark band, down through the water.
    Posts(s, 320, 128, S(kOrange, 2), S(kOrange, 0));
    // Reeds rise up to 39 px above the water line every 160 px; they are drawn after the posts, so
    // they stand in front of them.
    Reeds(s, 350, 40, S(kGreen, 4), S(kOrange, 3), 160);
    return Deck(Floor(Material::kWood, S(kYellow, 11), S(kOrange, 7), S(kOrange, 4), S(kOrange, 1), S(kOrange, 2),
                      S(kOrange, 2)));
}

FloorStyle LeechMarsh(Scene& s) {  // 7
    // Yellow sky bands brighten from shade 2 to 6 down to 214.
    Bands(s, 0, 214, kYellow, 2, 6);
    // A spotted moon at world x 2000, set high at y 60.
    Moon(s, 2000, 60, 22, S(kYellow, 12), S(kYellow, 2), false);
    // The ridge crests between 120 and 180 and is filled to 214.
    Ridge(s, 120, 60, 100, S(kLime, 0), 214, 4, true);
    // A causeway of packed earth over the marsh water.
    Abyss(s, 214, S(kOrange, 0));
    Water(s, 262, kOrange, 2);
    Reeds(s, 262, 40, S(kLime, 3), S(kOrange, 3), 128);
    // Posts start at 226 and run every 192 px; they are drawn after the reeds, so they stand in
    // front.
    Posts(s, 226, 192, S(kOrange, 1), S(kOrange, 0));
    // Mist laps at the lower water from 420.
    Mist(s, 420, S(kYellow, 2), S(kYellow, 4));
    return Deck(Floor(Material::kEarth, S(kLime, 11), S(kGreen, 7), G(9), G(4), G(6), G(5)));
}

FloorStyle LavaMine(Scene& s) {  // 8
    // A dark red base under the cave rock.
    Bands(s, 0, 480, kRed, 0, 2);
    // The cave's far floor ends at 349.
    CaveRock(s, S(kRed, 3), S(kRed, 1), 349);
    EachCell(s, 320, 40, [&](int x, int, uint32_t) {  // timber frames, braced
        // Each frame has two uprights 108 px apart, from y 60 to the far floor at 349, with a
        // diagonal brace running up and in from each.
        s.c.Box(x + 20, 60, x + 32, 349, S(kOrange, 2));
        s.c.Box(x + 128, 60, x + 140, 349, S(kOrange, 2));
        s.Line(x + 32, 110, x + 60, 70, 6, S(kOrange, 2));
        s.Line(x + 128, 110, x + 100, 70, 6, S(kOrange, 2));
    });
    // Offset 26 puts each torch on the left upright of a frame.
    Torches(s, 170, 320, 26, G(5), kOrange);
    // The shaft drops to the lava, its glow rising up the rock.
    Bands(s, 349, 412, kRed, 1, 4);
    // Spires stand on 412; the lava drawn next starts at the same row, so their feet meet its
    // crust.
    Spires(s, 412, 50, S(kRed, 0), 96, 44);
    Lava(s, 412);
    // Rock floor with red faces, laid as a deck.
    return Deck(Floor(Material::kRock, G(22), G(15), S(kRed, 3), S(kRed, 1), S(kRed, 2), S(kRed, 1)));
}

FloorStyle Ossuary(Scene& s) {  // 9
    HallWall(s, 480, S(kOrange, 2), S(kOrange, 1));
    // The frieze runs from y 6 to 26 and is drawn over the top courses of the wall.
    SkullFrieze(s, 6, G(21), G(3), S(kOrange, 3));
    // Upper niches, 120 px wide at offset 100, run from y 60 to 160 and hold heaps of skulls.
    Niches(s, 60, 100, 320, 100, 120, S(kOrange, 0), S(kOrange, 4), 0, G(22), G(4));
    // Lower niches at offset 20 run from 262 to 372.
    Niches(s, 262, 110, 320, 20, 120, S(kOrange, 0), S(kOrange, 4), 0, G(22), G(4));
    // Pillars from 230 down, at offset 170, stand to the right of the lower niches.
    Pillars(s, 230, 480, 320, 170, 22, S(kOrange, 3), S(kOrange, 5), S(kOrange, 1));
    return Deck(Floor(Material::kBone, S(kYellow, 13), S(kYellow, 9), S(kYellow, 6), S(kOrange, 2), S(kOrange, 3),
                      S(kOrange, 2)));
}

FloorStyle NeedleShaft(Scene& s) {  // 10
    // Tall 64 px blocks with joints every 320 px.
    Blocks(s, 0, 480, S(kSky, 1), S(kSky, 0), 64, 320);
    // Every 640 px: two rails at x + 100 and x + 196, a rope at x + 140, and a counterweight
    // hanging from it between y 90 and 130.
    EachCell(s, 640, 20, [&](int x, int, uint32_t) {  // the lift's rails and its counterweight
        s.c.Box(x + 100, 0, x + 106, 480, G(8));
        s.c.Box(x + 196, 0, x + 202, 480, G(8));
        s.c.Box(x + 140, 0, x + 142, 90, G(6));
        s.c.Box(x + 130, 90, x + 152, 130, G(6));
    });
    // Chains hang from the top every 320 px at offset 250, reaching at most to about 435.
    Chains(s, 0, 440, 320, 250, G(7));
    // A 12-tooth gear centred at world x 400 and y 90, with a second, smaller one at 1700.
    AtWorld(s, 400, 90, [&](int x) { Gear(s, x, 90, 60, 12, S(kCyan, 3), G(2), 0.2); });
    AtWorld(s, 1700, 90, [&](int x) { Gear(s, x, 320, 46, 10, S(kCyan, 3), G(2), 0.5); });
    return Deck(Floor(Material::kMetal, G(24), G(17), G(11), G(5), G(7), G(6)));
}

FloorStyle HangingPit(Scene& s) {  // 11
    // Blocks down to 299, with joints every 320 px.
    Blocks(s, 0, 299, S(kViolet, 2), S(kViolet, 1), 40, 320);
    Chains(s, 0, 280, 160, 20, G(6));
    // Below them, bands darken from shade 2 to 0 toward the panel's bottom.
    Bands(s, 299, 480, kViolet, 2, 0);
    // Two ridges over the dark: a violet one cresting between 360 and 400, then a near-black one
    // between 420 and 450.
    Ridge(s, 360, 40, 100, S(kViolet, 1), 480, 8, true);
    Ridge(s, 420, 30, 60, G(1), 480, 9, true);
    return Deck(Floor(Material::kStone, G(23), G(16), S(kViolet, 4), S(kViolet, 1), S(kViolet, 2), S(kViolet, 2)));
}

FloorStyle Courtyard(Scene& s) {  // 12
    // The sky darkens from shade 8 to 5 going down to 285.
    Bands(s, 0, 285, kSky, 8, 5);
    Clouds(s, 40, 60, S(kSky, 9), S(kSky, 11), 320);
    Ridge(s, 170, 40, 140, S(kGreen, 2), 285, 6, true);
    // A ruined arcade: piers and arches of old stone, some fallen, ivy over them.
    s.c.Box(0, 70, kPanelW, 285, G(12));
    // The arches are filled with sky colour, so the sky shows through the ruin.
    Arcade(s, 100, 185, 160, 30, 100, S(kSky, 6), G(12));
    EachCell(s, 160, 40, [&](int x, int k, uint32_t r) {
        // In every third cell, a stretch of the top from x + 40 to x + 150 is repainted in sky
        // colour, with a triangular break dipping to y 96.
        if (k % 3 == 1) {  // a stretch of the top fallen away
            s.Triangle(x + 40, 70, x + 150, 70, x + 100, 96, S(kSky, 7));
            s.c.Box(x + 40, 60, x + 150, 70, S(kSky, 7));
        }
        for (int i = 0; i < 4; ++i) {  // ivy hanging over the arches
            // Four ivy clumps per cell, each taking its x from a different 6-bit slice of the
            // word.
            const int ix = x + static_cast<int>((r >> (i * 6)) % 150);
            s.Ellipse(ix, 74, 10 + i * 2, 7, S(kGreen, 3));
            // Each clump has a strand hanging below it, longer and lower for each successive i.
            s.Ellipse(ix + 3, 74 + 12 + i * 9, 5, 10 + i * 5, S(kGreen, 3));
        }
    });
    // The walk crosses a green gully below the ruins.
    Ravine(s, 285, S(kGreen, 0), S(kGreen, 3), S(kGreen, 1), S(kSky, 4), S(kSky, 6), 14);
    return Deck(Floor(Material::kStone, G(26), G(20), G(14), G(8), G(10), G(9)));
}

FloorStyle BatCave(Scene& s) {  // 13
    Bands(s, 0, 480, kBlue, 1, 0);
    // The cave's far floor ends at 279.
    CaveRock(s, S(kBlue, 2), S(kBlue, 1), 279);
    EachCell(s, 160, 10, [&](int x, int, uint32_t r) {  // glowing moss
        // Moss patches at heights between 140 and 199.
        s.Ellipse(x + static_cast<int>(r % 140), 140 + static_cast<int>((r >> 8) % 60), 6, 3, S(kTeal, 6));
    });
    // Below the ledges the cave drops to an underground stream among spires.
    Bands(s, 279, 480, kBlue, 2, 0);
    // Two ridges, the farther one cresting between 300 and 360 and the nearer one between 360 and
    // 410.
    Ridge(s, 300, 60, 120, S(kIndigo, 2), 480, 41, true);
    Ridge(s, 360, 50, 80, S(kIndigo, 1), 480, 44, true);
    // Spires stand on 470. The water drawn next from 452 covers their lower parts.
    Spires(s, 470, 110, S(kBlue, 3), 64, 42);
    Water(s, 452, kTeal, 3);
    EachCell(s, 160, 43, [&](int x, int, uint32_t r) {  // glowing moss on the spires' feet
        // Moss at heights 440..447, lying on the water around the spires.
        s.Ellipse(x + static_cast<int>(r % 140), 440 + static_cast<int>((r >> 8) % 8), 8, 3, S(kTeal, 6));
    });
    return Deck(Floor(Material::kRock, G(21), G(14), S(kBlue, 3), S(kBlue, 1), S(kBlue, 2), S(kBlue, 1)));
}

FloorStyle CandleHall(Scene& s) {  // 14
    HallWall(s, 480, S(kRed, 1), S(kRed, 0));
    // Blue windows 64 px wide at offset 130 in each 320 px cell.
    ArchWindows(s, 60, 170, 320, 130, 64, S(kBlue, 3), S(kYellow, 3), S(kBlue, 6));
    // Tall candelabras against the wall, their flames far above the floor.
    EachCell(s, 320, 30, [&](int x, int, uint32_t) { Candelabra(s, x + 30, 230, 425, S(kYellow, 3), kOrange); });
    // The curtains, drawn after the windows and candelabras, hang down to y 120.
    Curtains(s, 120, 320, S(kRed, 3), S(kRed, 1));
    // Under the hall's floor, a flooded crypt.
    Undercroft(s, 437, S(kBlue, 1), S(kBlue, 0), G(1), S(kBlue, 3), 160);
    // Water at 462 floods the undercroft that starts at 437.
    Water(s, 462, kBlue, 3);
    return Deck(Floor(Material::kMarble, G(27), S(kYellow, 9), S(kRed, 4), S(kRed, 2), S(kRed, 3), S(kRed, 2)));
}

FloorStyle Greenhouse(Scene& s) {  // 15
    Bands(s, 0, 400, kSky, 10, 7);
    // Glazing bars 3 px wide every 160 px, down to y 400.
    EachCell(s, 160, 0, [&](int x, int, uint32_t) { s.c.Box(x, 0, x + 3, 400, G(22)); });
    // Horizontal glazing bars at y 40, 110 and 180.
    for (int y = 40; y < 240; y += 70) s.c.Box(0, y, kPanelW, y + 2, G(22));
    EachCell(s, 320, 100, [&](int x, int, uint32_t r) {  // palms and flowering shrubs
        // The palm's trunk runs from the ground at 400 up to its crown at 190, leaning 10 px to
        // the right.
        const int cx = x + 60 + static_cast<int>(r % 100);
        s.Line(cx, 400, cx + 10, 190, 9, S(kOrange, 3));
        for (int i = 0; i < 6; ++i) {
            // Six fronds fan from 0.05π to 0.95π. Their tips droop 10 to 35 px below the crown,
            // because the sine is scaled by only 30 while 40 is added.
            const double a = std::numbers::pi * (0.05 + 0.18 * i);
            s.Line(cx + 10, 190, cx + 10 - std::cos(a) * 80, 190 - std::sin(a) * 30 + 40, 7, S(kGreen, 4));
        }
        // A shrub to the right of the palm, with a lighter lobe over it.
        s.Ellipse(cx + 140, 340, 60, 50, S(kGreen, 3));
        s.Ellipse(cx + 120, 320, 30, 24, S(kGreen, 5));
        // Five blossoms alternate pink and yellow, at heights 310..339.
        for (int i = 0; i < 5; ++i)
            s.Ellipse(cx + 100 + i * 18, 310 + ((r >> (i * 3)) % 30), 4, 4, i % 2 ? S(kPink, 10) : S(kYellow, 11));
    });
    // A brick walk over the glasshouse's pond.
    s.c.Box(0, 400, kPanelW, kPanelH, S(kGreen, 2));
    // The pond's surface at 432 sits on the green fill that starts at 400.
    Water(s, 432, kGreen, 6);
    EachCell(s, 80, 50, [&](int x, int, uint32_t r) {  // lily pads
        // Lily pads on the water at heights 440..469.
        s.Ellipse(x + static_cast<int>(r % 70), 440 + static_cast<int>((r >> 8) % 30), 9, 3, S(kGreen, 9));
    });
    return Deck(Floor(Material::kBrick, S(kOrange, 12), S(kOrange, 8), S(kOrange, 5), S(kOrange, 2), S(kOrange, 3),
                      S(kOrange, 2)));
}

FloorStyle OwlForest(Scene& s) {  // 16
    // Blue sky bands run down to a horizon at 360, with a spotted moon at world x 2600.
    NightSky(s, kBlue, 0, 3, 360, 2600, S(kYellow, 13), false);
    Ridge(s, 240, 80, 70, S(kBlue, 1), 480, 7, true);
    // Trunks run from the canopy line at 70 down to the ground at 456, so the crowns fill the top
    // of the panel.
    Forest(s, 456, S(kOrange, 1), S(kGreen, 2), S(kGreen, 1), 70, 320);
    // Mist from 462 covers the trees' roots.
    Mist(s, 462, S(kBlue, 2), S(kBlue, 4));
    return Deck(Floor(Material::kStone, S(kLime, 10), S(kGreen, 6), G(10), G(5), G(7), G(6)));
}

FloorStyle Barracks(Scene& s) {  // 17
    // A plain plank wall over the whole panel.
    s.c.Box(0, 0, kPanelW, 480, S(kOrange, 3));
    // Plank lines every 20 px, stopping at 420.
    for (int y = 0; y < 420; y += 20) s.c.Box(0, y, kPanelW, y + 1, S(kOrange, 2));
    EachCell(s, 320, 20, [&](int x, int, uint32_t) {
        // A post 18 px wide at the start of each 320 px cell, with its right 4 px darker.
        s.c.Box(x, 0, x + 18, 480, S(kOrange, 1));  // posts
        s.c.Box(x + 14, 0, x + 18, 480, S(kOrange, 0));
    });
    // Racks every 160 px, starting with swords (kind 0).
    Racks(s, 200, 160, 48, S(kOrange, 1), G(16), S(kRed, 4), 0);
    // Offset 9 puts each torch's bracket on a post.
    Torches(s, 150, 320, 9, G(4), kYellow);
    return Deck(Floor(Material::kWood, S(kYellow, 10), S(kOrange, 7), S(kOrange, 5), S(kOrange, 1), S(kOrange, 2),
                      S(kOrange, 1)));
}

FloorStyle DemonChapel(Scene& s) {  // 18
    HallWall(s, 480, S(kPurple, 1), S(kPurple, 0));
    // Windows start at y 10, near the top of the wall.
    ArchWindows(s, 10, 170, 320, 40, 50, S(kRed, 4), S(kPurple, 0), S(kRed, 7));
    // Demon statues (content 3) in niches at offset 180, between the windows.
    Niches(s, 16, 130, 320, 180, 60, S(kPurple, 0), S(kPurple, 3), 3, G(9), G(5));
    // Below the chapel's bridges, its crypt: arches sunk in a purple haze.
    Undercroft(s, 213, S(kPurple, 1), S(kPurple, 0), G(1), S(kPurple, 3), 160);
    // Mist from 440 fills the lower part of the crypt below 213.
    Mist(s, 440, S(kPurple, 2), S(kPurple, 4));
    return Deck(Floor(Material::kStone, G(24), G(17), G(10), G(4), G(6), G(5)));
}

FloorStyle ClockTower(Scene& s) {  // 19
    // Wooden-toned blocks in 40 px courses, with joints every 320 px.
    Blocks(s, 0, 480, S(kOrange, 1), S(kOrange, 0), 40, 320);
    // The clock is painted once, centred at world x 640 and y 100.
    AtWorld(s, 640, 150, [&](int x) {  // the great clock's face, hands and ticks
        // An outer rim 12 px wide is drawn first, then the face inside it.
        s.Ellipse(x, 100, 120, 120, S(kYellow, 4));
        s.Ellipse(x, 100, 108, 108, S(kYellow, 7));
        // Twelve hour ticks run from 92 to 104 px out from the centre.
        for (int t = 0; t < 12; ++t) {
            const double a = t * std::numbers::pi / 6;
            s.Line(x + std::cos(a) * 92, 100 + std::sin(a) * 92, x + std::cos(a) * 104, 100 + std::sin(a) * 104, 4,
                   S(kOrange, 2));
        }
        // A longer hand toward the upper right, and a shorter one down to the left.
        s.Line(x, 100, x + 50, 60, 6, S(kOrange, 1));
        s.Line(x, 100, x - 20, 180, 5, S(kOrange, 1));
    });
    // Three gears at world x 1600, 1740 and 2200, at different heights and turns.
    AtWorld(s, 1600, 90, [&](int x) { Gear(s, x, 110, 70, 14, S(kYellow, 3), S(kOrange, 1), 0.1); });
    AtWorld(s, 1740, 60, [&](int x) { Gear(s, x, 200, 40, 9, S(kYellow, 3), S(kOrange, 1), 0.3); });
    AtWorld(s, 2200, 90, [&](int x) { Gear(s, x, 330, 56, 12, S(kYellow, 3), S(kOrange, 1), 0.6); });
    // Pillars from 230 down, at offset 200.
    Pillars(s, 230, 480, 320, 200, 20, S(kOrange, 3), S(kOrange, 5), S(kOrange, 0));
    return Deck(Floor(Material::kWood, S(kYellow, 12), S(kYellow, 8), S(kOrange, 5), S(kOrange, 2), S(kOrange, 3),
                      S(kOrange, 2)));
}

FloorStyle SpiderDen(Scene& s) {  // 20
    Bands(s, 0, 480, kViolet, 0, 2);
    // The cave's far floor ends at 383.
    CaveRock(s, S(kViolet, 2), S(kViolet, 1), 383);
    // Webs 110 px across in a top corner of each 320 px cell, alternating sides.
    Webs(s, 320, 110, G(13));
    // The den's floor is a crust over a webbed hollow.
    Bands(s, 383, 480, kViolet, 1, 0);
    // Spires stand on the panel's bottom edge, up to 69 px tall.
    Spires(s, 480, 70, S(kViolet, 2), 80, 21);
    // Smaller webs every 160 px also hang from y 0, drawn over the larger ones.
    Webs(s, 160, 40, G(9));
    return Deck(Floor(Material::kRock, G(20), G(13), S(kViolet, 3), S(kViolet, 1), S(kViolet, 2), S(kViolet, 1)));
}

FloorStyle KnightHall(Scene& s) {  // 21
    HallWall(s, 480, S(kBlue, 1), S(kBlue, 0));
    // Windows 56 px wide, so each gets a mullion.
    ArchWindows(s, 60, 190, 320, 120, 56, S(kIndigo, 4), S(kBlue, 0), S(kSky, 8));
    // Banners at offset 246 hang between the windows, which sit at offset 120.
    Banners(s, 50, 150, 320, 246, 44, S(kBlue, 4), G(18), G(22));
    // Torches every 160 px.
    Torches(s, 270, 160, 80, G(6), kOrange);
    Vault(s, S(kBlue, 2), S(kBlue, 0), 320);
    // The undercroft starts at 395.
    Undercroft(s, 395, S(kBlue, 1), S(kBlue, 0), G(1), S(kBlue, 2), 160);
    return Deck(Floor(Material::kStone, G(23), G(17), S(kBlue, 3), S(kBlue, 1), S(kBlue, 2), S(kBlue, 1)));
}

FloorStyle Ballroom(Scene& s) {  // 22
    // A plain magenta wall over the whole panel.
    s.c.Box(0, 0, kPanelW, 480, S(kMagenta, 1));
    // Windows every 160 px, twice as dense as in most halls.
    ArchWindows(s, 50, 200, 160, 50, 60, S(kViolet, 5), S(kYellow, 4), S(kViolet, 8));
    // The upper pillars stop at 297, above the walk.
    Pillars(s, 0, 297, 320, 0, 22, S(kMagenta, 3), S(kMagenta, 5), S(kMagenta, 0));
    // Curtains hang down to 150.
    Curtains(s, 150, 320, S(kMagenta, 4), S(kMagenta, 2));
    // Torches with yellow flames and yellow brackets.
    Torches(s, 240, 160, 140, S(kYellow, 4), kYellow);
    // The dance floor is a gallery over the lower hall: its windows and
    // pillars go on down below the walk.
    ArchWindows(s, 330, 200, 160, 50, 60, S(kViolet, 3), S(kYellow, 2), S(kViolet, 5));
    // The lower pillars start at 309, 12 px below the upper ones, and continue to the panel's
    // bottom.
    Pillars(s, 309, 480, 320, 0, 22, S(kMagenta, 2), S(kMagenta, 4), S(kMagenta, 0));
    return Deck(Floor(Material::kMarble, S(kYellow, 12), S(kYellow, 8), S(kMagenta, 5), S(kMagenta, 2), S(kMagenta, 3),
                      S(kMagenta, 1)));
}

FloorStyle Armoury(Scene& s) {  // 23
    HallWall(s, 480, G(5), G(3));
    // Racks every 160 px, starting with swords.
    Racks(s, 190, 160, 48, S(kOrange, 2), G(18), S(kRed, 3), 0);
    // Small red banners between the racks.
    Banners(s, 40, 90, 320, 90, 30, S(kRed, 3), S(kYellow, 7), G(20));
    // Torches every 320 px, at offset 250.
    Torches(s, 150, 320, 250, G(6), kOrange);
    // The undercroft starts at 437.
    Undercroft(s, 437, G(4), G(2), G(1), G(7), 160);
    return Deck(Floor(Material::kStone, G(25), G(18), G(11), G(5), G(7), G(6)));
}

FloorStyle Kennel(Scene& s) {  // 24
    // A plain yellow wall over the whole panel.
    s.c.Box(0, 0, kPanelW, 480, S(kYellow, 2));
    // Board lines every 16 px, stopping at 425.
    for (int y = 0; y < 425; y += 16) s.c.Box(0, y, kPanelW, y + 1, S(kYellow, 1));

    // Kennel doors, barred, opening onto the floor.
    Arcade(s, 290, 135, 320, 40, 90, S(kOrange, 0), S(kOrange, 3));
    // Bars start at y 334, where the arch's round head ends (290 + 90/2). They are inset 6 px from
    // the arch's sides.
    Bars(s, 334, 91, 320, 46, 78, S(kOrange, 0), G(8));
    // Chains every 160 px from the top, at most about 158 px long.
    Chains(s, 0, 160, 160, 130, G(6));
    // The kennels stand on a timber floor over the pens below.
    s.c.Box(0, 425, kPanelW, kPanelH, S(kOrange, 0));
    // Straw colours the pens from 462 down, over the timber fill that starts at 425.
    s.c.Box(0, 462, kPanelW, kPanelH, S(kYellow, 5));  // straw on the pens' floor
    // The pens' bars start at 446, every 160 px.
    Bars(s, 446, 60, 160, 30, 90, G(1), G(6));

    return Deck(Floor(Material::kWood, S(kYellow, 10), S(kOrange, 7), S(kOrange, 4), S(kOrange, 1), S(kOrange, 2),
                      S(kOrange, 1)));
}

FloorStyle UndergroundLake(Scene& s) {  // 25
    Bands(s, 0, 480, kCyan, 0, 2);
    // The cave's far floor ends at 300.
    CaveRock(s, S(kCyan, 2), S(kCyan, 1), 300);
    // Bands from 299 start one row above the far floor's end and darken down to the water.
    Bands(s, 299, 330, kCyan, 1, 0);
    // Water from 330 down.
    Water(s, 330, kCyan, 4);
    // Spires are drawn after the water, so they rise through it from 470.
    Spires(s, 470, 90, S(kCyan, 1), 128, 25);
    return Deck(Floor(Material::kRock, G(22), G(15), S(kCyan, 3), S(kCyan, 1), S(kCyan, 2), S(kCyan, 1)));
}

FloorStyle MadCorridor(Scene& s) {  // 26
    // A plain magenta wall over the whole panel.
    s.c.Box(0, 0, kPanelW, 480, S(kMagenta, 1));
    EachCell(s, 320, 140, [&](int x, int, uint32_t) {
        // Three concentric rings per cell, with radii 130, 90 and 50, centred at x + 160 and y
        // 190.
        for (int r = 130; r > 40; r -= 40) Ring(s, x + 160, 190, r, 5, S(kMagenta, 3));
    });
    EachCell(s, 320, 40, [&](int x, int k, uint32_t) {  // pillars leaning this way and that
        // Pillars lean ±30 px, switching direction with each cell, so each one shifts 60 px from
        // top to bottom.
        const double lean = (k % 2 ? 1 : -1) * 30;
        // Each pillar is 22 px thick and runs from the top down to 383.
        s.Line(x + 20 - lean, 0, x + 20 + lean, 383, 22, S(kLime, 3));
    });
    EachCell(s, 320, 30, [&](int x, int, uint32_t r) {
        // One eye per cell, its centre shifted by up to 59 px across and 79 px down.
        Eye(s, x + 100 + static_cast<int>(r % 60), 90 + static_cast<int>((r >> 8) % 80), 14, G(20), S(kRed, 5), G(1),
            S(kMagenta, 3));
    });
    // Below the floor the rings spin on into the dark.
    Bands(s, 395, 480, kMagenta, 1, 0);
    // Rings centred at 470, one per cell.
    EachCell(s, 320, 150, [&](int x, int, uint32_t) { Ring(s, x + 160, 470, 50, 4, S(kLime, 2)); });
    return Deck(Floor(Material::kMarble, S(kLime, 12), S(kLime, 8), S(kPurple, 4), S(kPurple, 1), S(kPurple, 2),
                      S(kPurple, 1)));
}

FloorStyle CoffinCrypt(Scene& s) {  // 27
    HallWall(s, 480, G(6), G(4));
    // Plaques in niches every 160 px, in the upper row.
    Niches(s, 40, 110, 160, 15, 50, G(2), G(10), 4, S(kOrange, 6), S(kOrange, 2));
    // Urns in a lower row, every 320 px.
    Niches(s, 200, 120, 320, 200, 60, G(2), G(10), 1, S(kOrange, 7), S(kOrange, 3));
    // The vault is drawn after the niches, so it covers their tops near the ceiling.
    Vault(s, G(9), G(3), 160);
    // Torches at y 260, every 320 px.
    Torches(s, 260, 320, 90, G(4), kOrange);
    // The crypt's lower vault under the walk, its coffins shelved in the dark.
    Undercroft(s, 419, G(4), G(2), G(1), G(8), 160);
    return Deck(Floor(Material::kStone, S(kYellow, 11), S(kOrange, 7), S(kOrange, 3), S(kOrange, 1), S(kOrange, 2),
                      S(kOrange, 1)));
}

FloorStyle ExecutionGround(Scene& s) {  // 28
    // Magenta bands brighten from shade 1 to 6 going down to 456.
    Bands(s, 0, 456, kMagenta, 1, 6);
    // A crescent moon at world x 800.
    Moon(s, 800, 80, 30, S(kRed, 10), S(kMagenta, 1), true);
    // A smooth ridge cresting between 300 and 360.
    Ridge(s, 300, 60, 150, S(kPurple, 0), 480, 2, false);
    EachCell(s, 320, 30, [&](int x, int, uint32_t r) {  // gallows on the far hill
        // One gallows per cell: an 80 px post, a 40 px beam, and a 25 px rope.
        const int gx = x + 60 + static_cast<int>(r % 140);
        s.c.Box(gx, 250, gx + 5, 330, S(kPurple, 0));
        s.c.Box(gx, 250, gx + 40, 255, S(kPurple, 0));
        s.c.Box(gx + 34, 255, gx + 36, 280, S(kPurple, 0));
    });
    // Posts 4 px wide every 160 px, from 222 down to 456.
    EachCell(s, 160, 4, [&](int x, int, uint32_t) { s.c.Box(x + 76, 222, x + 80, 456, S(kOrange, 1)); });
    // Mist from 460.
    Mist(s, 460, S(kMagenta, 2), S(kMagenta, 4));
    return Deck(Floor(Material::kWood, S(kOrange, 11), S(kOrange, 7), S(kOrange, 4), S(kOrange, 1), S(kOrange, 2),
                      S(kOrange, 1)));
}

FloorStyle EyeAltar(Scene& s) {  // 29
    HallWall(s, 480, S(kIndigo, 1), S(kIndigo, 0));
    // Eyes at world x 320 and 2240, both centred at y 110.
    AtWorld(s, 320, 80, [&](int x) { Eye(s, x, 110, 46, G(22), S(kRed, 6), G(0), S(kIndigo, 3)); });
    AtWorld(s, 2240, 80, [&](int x) { Eye(s, x, 110, 46, G(22), S(kRed, 6), G(0), S(kIndigo, 3)); });
    // Full-height pillars at offset 150.
    Pillars(s, 0, 480, 320, 150, 28, S(kIndigo, 3), S(kIndigo, 5), S(kIndigo, 0));
    // The altar's pit: a shaft of arches down to a red glow.
    Undercroft(s, 308, S(kRed, 1), S(kRed, 0), G(1), S(kRed, 3), 160);
    // Red bands from 420 brighten from shade 0 to 3 toward the bottom.
    Bands(s, 420, 480, kRed, 0, 3);
    return Deck(Floor(Material::kMarble, S(kYellow, 11), S(kOrange, 8), S(kIndigo, 4), S(kIndigo, 1), S(kIndigo, 2),
                      S(kIndigo, 1)));
}

FloorStyle SnakeLair(Scene& s) {  // 30
    Bands(s, 0, 480, kLime, 0, 2);
    // Three wavy bands, 7 px thick, near y 60, 130 and 200. Each sways 14 px over a 320 px period,
    // offset in phase by its own index in radians.
    for (int band = 0; band < 3; ++band)
        for (int x = 0; x < kPanelW; ++x) {
            // The wave follows wrapped world x, so it carries on across panel edges.
            const double y = 60 + band * 70 + 14 * std::sin(WrapX(s, s.x0 + x) * 2 * std::numbers::pi / 320.0 + band);
            s.c.Box(x, static_cast<int>(y), x + 1, static_cast<int>(y) + 7, S(kLime, 3));
        }
    EachCell(s, 160, 20, [&](int x, int, uint32_t r) {
        // Dark ovals, 16×11 px, scattered between y 30 and 179.
        s.Ellipse(x + static_cast<int>(r % 120), 30 + static_cast<int>((r >> 8) % 150), 16, 11, G(1));
    });
    // Below the hills, the lair's pit: coils of roots over dark water.
    Bands(s, 297, 480, kGreen, 2, 0);
    // Two root coils near 350 and 400, each 6 px thick, swaying 12 px over a 200 px period.
    for (int band = 0; band < 2; ++band)
        for (int x = 0; x < kPanelW; ++x) {
            const double y = 350 + band * 50 + 12 * std::sin(WrapX(s, s.x0 + x) * 2 * std::numbers::pi / 200.0 + band);
            s.c.Box(x, static_cast<int>(y), x + 1, static_cast<int>(y) + 6, S(kLime, 1));
        }
    // Water from 456 covers the lower coil's dips.
    Water(s, 456, kGreen, 3);
    return Deck(
        Floor(Material::kRock, S(kLime, 11), S(kLime, 7), S(kOrange, 3), S(kOrange, 1), S(kOrange, 2), S(kOrange, 1)));
}

FloorStyle RoseGarden(Scene& s) {  // 31
    // Pink sky bands brighten from shade 9 to 12 down to 340.
    Bands(s, 0, 340, kPink, 9, 12);
    // Clouds only every 640 px.
    Clouds(s, 60, 80, S(kPink, 11), S(kPink, 13), 640);
    // A smooth hill ridge filled down to 438.
    Ridge(s, 250, 60, 160, S(kGreen, 2), 438, 12, false);
    EachCell(s, 320, 60, [&](int x, int, uint32_t r) {
        // The posts' centres, at x + 103 and x + 217, lie exactly under the arch's ends (160 ±
        // 57).
        s.c.Box(x + 100, 200, x + 106, 330, G(18));  // a trellis arch on its posts
        s.c.Box(x + 214, 200, x + 220, 330, G(18));
        Arch(s, x + 160, 200, 57, 6, G(18));
        for (int i = 0; i < 9; ++i) {  // roses climbing the arch
            // Nine roses along the arch, from 18° to 162°, starting at its left foot.
            const double a = std::numbers::pi * (0.1 + 0.1 * i);
            s.Ellipse(x + 160 - std::cos(a) * 57, 200 - std::sin(a) * 57, 5, 4, i % 3 ? S(kRed, 6) : S(kPink, 8));
        }
        // Hedge roses between x + 20 and x + 299, at heights 345..404.
        for (int i = 0; i < 6; ++i)  // and on the hedge below it
            s.Ellipse(x + 20 + ((r >> (i * 4)) % 280), 345 + ((r >> (i * 3 + 2)) % 60), 5, 4, S(kRed, 6));
    });
    // The path is a garden bridge over a lily pond.
    Water(s, 452, kPink, 5);
    // Lily pads on the water, at heights 460..473.
    EachCell(s, 80, 51, [&](int x, int, uint32_t r) {
        s.Ellipse(x + static_cast<int>(r % 70), 460 + static_cast<int>((r >> 8) % 14), 10, 3, S(kGreen, 5));
    });
    return Deck(
        Floor(Material::kEarth, S(kYellow, 12), G(20), S(kOrange, 5), S(kOrange, 2), S(kOrange, 3), S(kOrange, 2)));
}

FloorStyle ArcherRamparts(Scene& s) {  // 32
    // Sky bands brighten from shade 6 to 9 down to 330.
    Bands(s, 0, 330, kSky, 6, 9);
    Clouds(s, 50, 100, S(kSky, 10), S(kSky, 12), 320);
    EachCell(s, 320, 60, [&](int x, int, uint32_t) {  // towers beyond
        // One tower per cell, 70 px wide, from 120 down to 443, with merlons 8 px wide every 14
        // px.
        s.c.Box(x + 200, 120, x + 270, 443, G(12));
        for (int bx = x + 200; bx < x + 270; bx += 14) s.c.Box(bx, 108, bx + 8, 120, G(12));
        // A dark arrow slit in the tower.
        s.c.Box(x + 231, 170, x + 237, 200, G(3));
    });
    // Painted after the towers, so it hides them below 330.
    s.c.Box(0, 330, kPanelW, 443, G(10));  // the parapet behind the walk
    // Merlons 22 px wide in every 40 px stretch, 12 px tall, sitting on the parapet.
    EachCell(s, 40, 0, [&](int x, int, uint32_t) { s.c.Box(x, 318, x + 22, 330, G(10)); });
    // Dark slits in the parapet every 160 px.
    EachCell(s, 160, 0, [&](int x, int, uint32_t) { s.c.Box(x + 78, 350, x + 82, 390, G(3)); });
    // The walk runs along the top of the wall's outer face.
    Blocks(s, 443, kPanelH, G(8), G(6), 12, 64);
    return Deck(Floor(Material::kStone, G(26), G(20), G(13), G(7), G(9), G(8)));
}

FloorStyle Treasury(Scene& s) {  // 33
    HallWall(s, 480, S(kYellow, 1), S(kYellow, 0));
    // Urns in niches in an upper row, at offset 50.
    Niches(s, 20, 110, 320, 50, 70, S(kYellow, 0), S(kYellow, 4), 1, S(kYellow, 8), S(kYellow, 3));
    // A lower row of urns at offset 130, so the two rows are staggered.
    Niches(s, 250, 120, 320, 130, 70, S(kYellow, 0), S(kYellow, 4), 1, S(kYellow, 8), S(kYellow, 3));
    // Banners at 240, between the two rows of niches.
    Banners(s, 240, 120, 320, 20, 40, S(kRed, 3), S(kYellow, 7), S(kYellow, 10));
    return Deck(Floor(Material::kMarble, S(kYellow, 13), S(kYellow, 9), S(kYellow, 5), S(kYellow, 2), S(kYellow, 3),
                      S(kYellow, 2)));
}

FloorStyle Smithy(Scene& s) {  // 34
    HallWall(s, 480, G(3), G(1));
    // Forge mouths that glow orange, 110 px wide, from y 250.
    Arcade(s, 250, 110, 320, 60, 110, S(kOrange, 7), G(6));
    EachCell(s, 320, 0, [&](int x, int, uint32_t) {  // hoods and chimneys over the forges
        // A hood triangle spans the forge, its apex at 180 meeting the chimney, which runs up to
        // the top of the panel.
        s.Triangle(x + 40, 250, x + 190, 250, x + 115, 180, G(6));
        s.c.Box(x + 100, 0, x + 130, 185, G(6));
        // The fire's glow, an ellipse at y 320 inside the forge mouth.
        s.Ellipse(x + 115, 320, 30, 10, S(kYellow, 10));
    });
    // Kind 1 shifts the rack cycle to start with crossed axes.
    Racks(s, 120, 320, 220, G(2), G(14), G(9), 1);
    // An iron grating over the forges' ash pit and its embers.
    Bands(s, 443, kPanelH, kOrange, 0, 4);
    // Embers every 32 px, at heights 470..477 in the ash pit's bands.
    EachCell(s, 32, 33, [&](int x, int, uint32_t r) {
        s.Ellipse(x + static_cast<int>(r % 28), 470 + static_cast<int>((r >> 8) % 8), 3, 2, S(kYellow, 9));
    });
    return Deck(Floor(Material::kMetal, G(22), G(15), G(7), G(2), G(4), G(3)));
}

FloorStyle Dungeon(Scene& s) {  // 35
    // Dark blocks in 32 px courses, with joints every 320 px.
    Blocks(s, 0, 480, G(4), G(2), 32, 320);
    // A barred cell window per 320 px, 96 px wide, with a lit interior.
    Bars(s, 220, 150, 320, 100, 96, S(kOrange, 6), G(9));
    // Two chains per cell, at offsets 60 and 260, of different lengths.
    Chains(s, 0, 180, 320, 60, G(8));
    Chains(s, 0, 140, 320, 260, G(8));
    // Torches at y 170, every 320 px.
    Torches(s, 170, 320, 40, G(8), kOrange);
    // The oubliette below the walk: a barred hole into the dark.
    Bars(s, 450, 40, 320, 180, 120, G(1), G(6));
    return Deck(Floor(Material::kStone, S(kOrange, 11), S(kOrange, 7), G(9), G(3), G(5), G(4)));
}

FloorStyle Arena(Scene& s) {  // 36
    // Sky bands from 0 to 150.
    Bands(s, 0, 150, kSky, 9, 11);
    // The stands fill 150..330, darkening from shade 5 to 3.
    Bands(s, 150, 330, kOrange, 5, 3);
    for (int tier = 0; tier < 4; ++tier) {  // the crowd in the stands
        const int y = 170 + tier * 40;
        for (int x = 0; x < kPanelW; ++x) {
            const int wx = WrapX(s, s.x0 + x);
            // In every 16 px of world x, the first ten columns form a head bump peaking at 6 px at
            // column 5, and the last six columns are gaps. Column 0 gives 1 px and column 9 gives
            // 2 px.
            const int bump = (wx % 16) < 10 ? 6 - std::abs(wx % 16 - 5) : 0;
            s.c.Box(x, y - bump, x + 1, y + 16, S(kOrange, 2));
        }
    }
    // It covers the stands below 330.
    s.c.Box(0, 330, kPanelW, 416, S(kOrange, 6));  // the arena wall
    // Arches in the wall every 160 px, 60 px wide, from 345 down.
    Arcade(s, 345, 71, 160, 40, 60, S(kOrange, 3), S(kOrange, 7));
    EachCell(s, 160, 30, [&](int x, int k, uint32_t) {  // pennants over the stands
        // A pole from y 40 to 160, with a pennant pointing right from its top.
        s.c.Box(x + 80, 40, x + 83, 160, G(6));
        // The pennant alternates red and blue with the parity of the cell index.
        s.Triangle(x + 83, 42, x + 83, 70, x + 120, 56, k % 2 ? S(kRed, 6) : S(kBlue, 6));
    });
    // The sand floor is boards over the cells beneath the arena.
    s.c.Box(0, 416, kPanelW, kPanelH, S(kOrange, 4));
    // The cells below show as arches every 160 px in the boards, from 436 down.
    Arcade(s, 436, 60, 160, 70, 50, S(kOrange, 1), S(kOrange, 6));
    return Deck(Floor(Material::kWood, S(kYellow, 12), S(kYellow, 8), S(kYellow, 6), S(kOrange, 4), S(kOrange, 5),
                      S(kOrange, 4)));
}

FloorStyle GhostValley(Scene& s) {  // 37
    Bands(s, 0, 330, kTeal, 1, 4);
    // Stars on rows 6 to 153.
    Stars(s, 160, S(kTeal, 8), 16);
    // Peaks up to 220 px tall stand on 330, with snow caps.
    Mountains(s, 330, 220, S(kTeal, 0), S(kTeal, 5), 320);
    // Mist from 300 over the mountains' feet.
    Mist(s, 300, S(kTeal, 2), S(kTeal, 4));
    // Wisps between 120 and 279.
    Wisps(s, 120, 280, S(kTeal, 6), 160);
    return Deck(Floor(Material::kRock, G(22), G(14), S(kTeal, 2), S(kTeal, 0), S(kTeal, 1), S(kTeal, 1)));
}

FloorStyle CursedTower(Scene& s) {  // 38
    HallWall(s, 480, S(kPurple, 2), S(kPurple, 1));
    // Green-glowing windows 50 px wide.
    ArchWindows(s, 70, 150, 320, 40, 50, S(kLime, 5), S(kPurple, 0), S(kLime, 8));
    EachCell(s, 320, 80, [&](int x, int, uint32_t) {  // a rune circle
        // Two rings, radius 62 and 44, centred at x + 230 and y 200.
        Ring(s, x + 230, 200, 62, 3, S(kLime, 4));
        Ring(s, x + 230, 200, 44, 2, S(kLime, 4));
        for (int i = 0; i < 3; ++i) {
            // Vertices at −90°, 30° and 150° form a point-up triangle inscribed in the inner ring.
            const double a = i * 2 * std::numbers::pi / 3 - std::numbers::pi / 2;
            const double b = (i + 1) * 2 * std::numbers::pi / 3 - std::numbers::pi / 2;
            s.Line(x + 230 + std::cos(a) * 44, 200 + std::sin(a) * 44, x + 230 + std::cos(b) * 44,
                   200 + std::sin(b) * 44, 2, S(kLime, 4));
        }
    });
    // Short chains, each at most about 119 px long.
    Chains(s, 0, 120, 320, 140, G(6));
    // The undercroft's arch rims are in lime.
    Undercroft(s, 428, S(kPurple, 1), S(kPurple, 0), G(1), S(kLime, 2), 160);
    return Deck(Floor(Material::kStone, S(kPurple, 12), S(kPurple, 8), S(kPurple, 4), S(kPurple, 1), S(kPurple, 2),
                      S(kPurple, 1)));
}

FloorStyle SpearCorridor(Scene& s) {  // 39
    // The wall stops at 312; the undercroft from 265 covers its lower part.
    HallWall(s, 312, S(kOrange, 1), S(kOrange, 0));
    Banners(s, 30, 120, 320, 60, 40, S(kTeal, 3), S(kYellow, 7), S(kYellow, 9));
    // Kind 1 racks every 320 px, starting with crossed axes.
    Racks(s, 90, 320, 200, S(kOrange, 0), G(12), S(kTeal, 3), 1);
    // Under the corridor's broken floor, a pit lined with stakes.
    Undercroft(s, 265, S(kOrange, 0), G(2), G(1), S(kOrange, 2), 320);
    // Dark bands from 420 to the bottom of the pit.
    Bands(s, 420, kPanelH, kOrange, 0, 1);
    EachCell(s, 20, 39, [&](int x, int, uint32_t r) {  // the stakes at the bottom
        // Stakes every 20 px, 26..41 px tall and 14 px wide at the base.
        const double h = 26 + static_cast<int>(r % 16);
        s.Triangle(x + 2, kPanelH, x + 16, kPanelH, x + 9, kPanelH - h, G(11));
        // A darker triangle painted over the right half of each stake.
        s.Triangle(x + 9, kPanelH, x + 16, kPanelH, x + 9, kPanelH - h, G(7));
    });
    return Deck(Floor(Material::kStone, G(25), G(18), S(kOrange, 4), S(kOrange, 1), S(kOrange, 2), S(kOrange, 1)));
}

FloorStyle DeadGarden(Scene& s) {  // 40
    // Green sky down to 360, with a crescent moon at world x 3000.
    NightSky(s, kGreen, 0, 2, 360, 3000, S(kLime, 10), true);
    // A smooth ridge cresting between 260 and 330.
    Ridge(s, 260, 70, 180, S(kGreen, 1), 480, 13, false);
    // Graves on 330, every 64 px.
    Graves(s, 330, G(6), G(9), 64);
    // Trees up to about 297 px tall stand on 456, drawn in front of the graves.
    BareTrees(s, 456, 300, S(kGreen, 0), 320);
    // Mist from 380 covers the trees' lower trunks.
    Mist(s, 380, S(kGreen, 2), S(kGreen, 3));
    return Deck(Floor(Material::kStone, G(23), G(16), G(10), G(4), G(6), G(5)));
}

FloorStyle MagicTower(Scene& s) {  // 41
    HallWall(s, 480, S(kIndigo, 1), S(kIndigo, 0));
    // Windows 70 px wide with dark blue glass, so the stars can show in them.
    ArchWindows(s, 60, 160, 320, 80, 70, S(kBlue, 1), S(kIndigo, 3), S(kBlue, 2));
    // One candidate point for a star per 20 px.
    EachCell(s, 20, 0, [&](int x, int, uint32_t r) {  // stars through the windows
        const int sx = x + static_cast<int>(r % 20), sy = 60 + static_cast<int>((r >> 8) % 150);
        // Stars are placed only where the pixel still holds the glass colour, so they show only
        // within the windows. Points outside the panel are skipped.
        if (sx >= 0 && sx < kPanelW && s.c.At(sx, sy) == S(kBlue, 1)) s.c.Put(sx, sy, G(24));
    });
    EachCell(s, 320, 100, [&](int x, int k, uint32_t) {
        // The glow alternates between magenta and cyan from cell to cell.
        const uint8_t glow = k % 2 ? S(kMagenta, 6) : S(kCyan, 6);
        // Two rings, radius 80 and 60, centred at x + 250 and y 230.
        Ring(s, x + 250, 230, 80, 3, glow);
        Ring(s, x + 250, 230, 60, 2, glow);
        for (int i = 0; i < 6; ++i) {
            const double a = i * std::numbers::pi / 3;
            // Six beads on a circle of radius 70, between the two rings.
            s.Ellipse(x + 250 + std::cos(a) * 70, 230 + std::sin(a) * 70, 4, 4, glow);
        }
    });
    // The undercroft starts at 455, with deep blue recesses.
    Undercroft(s, 455, S(kIndigo, 1), S(kIndigo, 0), S(kBlue, 0), S(kIndigo, 3), 160);
    return Deck(Floor(Material::kMarble, S(kViolet, 12), S(kViolet, 8), S(kIndigo, 4), S(kIndigo, 2), S(kIndigo, 3),
                      S(kIndigo, 1)));
}

FloorStyle WolfThrone(Scene& s) {  // 42
    HallWall(s, 480, S(kRed, 1), G(2));
    // Two pillars per 640 px, at 30 and 570, on either side of the throne.
    Pillars(s, 0, 480, 640, 30, 40, G(6), G(10), G(2));
    Pillars(s, 0, 480, 640, 570, 40, G(6), G(10), G(2));
    // Two banners per 640 px, at 130 and 460.
    Banners(s, 40, 170, 640, 130, 50, S(kRed, 4), G(16), G(20));
    Banners(s, 40, 170, 640, 460, 50, S(kRed, 4), G(16), G(20));
    // Drawn at panel x 320 (not at a world position), so every panel of this stage shows a throne
    // at its centre.
    Throne(s, 320, 413, 200, G(4), G(7), S(kRed, 3));
    // The undercroft starts at 425, just below the throne's foot at 413.
    Undercroft(s, 425, G(3), G(1), G(0), G(6), 160);
    return Deck(Floor(Material::kMarble, S(kYellow, 12), G(18), G(9), G(4), G(6), G(5)));
}

FloorStyle Mausoleum(Scene& s) {  // 43
    HallWall(s, 480, S(kGreen, 1), S(kGreen, 0));
    // Standing sarcophagi (any content past 4), in niches every 160 px.
    Niches(s, 40, 150, 160, 50, 64, S(kGreen, 0), S(kGreen, 3), 5, G(9), G(5));
    Vault(s, S(kGreen, 2), S(kGreen, 0), 160);
    // Torches with lime flames.
    Torches(s, 250, 160, 20, G(5), kLime);
    // The crypt's depth below the walk, where the dead lie and bats dive.
    Abyss(s, 436, S(kGreen, 0));
    // Mist from 455, down in the dark below 436.
    Mist(s, 455, S(kGreen, 2), S(kGreen, 3));
    return Deck(Floor(Material::kStone, G(24), G(17), G(9), G(4), G(6), G(5)));
}

FloorStyle ReaperCathedral(Scene& s) {  // 44
    HallWall(s, 480, S(kPurple, 0), G(1));
    // Drawn at panel x 320, so every panel of this stage shows one, with a radius of 110.
    RoseWindow(s, 320, 150, 110, G(3), S(kViolet, 5), S(kRed, 4), S(kYellow, 9));
    // Two pillars per 640 px, at 80 and 524, on either side of the rose window.
    Pillars(s, 0, 480, 640, 80, 36, S(kPurple, 2), S(kPurple, 4), G(1));
    Pillars(s, 0, 480, 640, 524, 36, S(kPurple, 2), S(kPurple, 4), G(1));
    // Narrow windows, 30 px wide, at 170 and 440, between the pillars and the rose window.
    ArchWindows(s, 60, 230, 640, 170, 30, S(kViolet, 3), G(3), S(kViolet, 6));
    ArchWindows(s, 60, 230, 640, 440, 30, S(kViolet, 3), G(3), S(kViolet, 6));
    // The undercroft starts at 425.
    Undercroft(s, 425, S(kPurple, 1), G(1), G(0), S(kViolet, 3), 160);
    return Deck(
        Floor(Material::kMarble, G(25), S(kPurple, 8), S(kPurple, 3), S(kPurple, 1), S(kPurple, 2), S(kPurple, 1)));
}

FloorStyle DeadCathedral(Scene& s) {  // 45
    // A plain blue wall over the whole panel.
    s.c.Box(0, 0, kPanelW, 480, S(kBlue, 1));
    // Windows start at the very top of the panel.
    ArchWindows(s, 0, 190, 320, 40, 70, S(kSky, 4), G(4), S(kSky, 7));
    Pillars(s, 0, 480, 320, 125, 26, G(7), G(11), G(3));
    // Bands from 213 darken over the lower halves of the windows and pillars.
    Bands(s, 213, 480, kBlue, 1, 0);
    // The nave's lower arches under the broken walk.
    Arcade(s, 250, 230, 160, 30, 100, S(kBlue, 0), S(kBlue, 2));
    // Grey mist from 430.
    Mist(s, 430, G(8), G(12));
    return Deck(Floor(Material::kStone, G(24), G(17), G(8), G(3), G(5), G(4)));
}

FloorStyle SkyCorridor(Scene& s) {  // 46
    // The sky darkens from shade 12 to 8 going down.
    Bands(s, 0, 480, kSky, 12, 8);
    // Upper clouds are spread over y 40..179 and drawn before the pillars.
    Clouds(s, 40, 140, G(27), G(29), 320);
    // Pillars from 20 to 310, every 160 px.
    Pillars(s, 20, 310, 160, 60, 24, G(24), G(28), G(18));
    // A lintel across the top, above the pillars.
    s.c.Box(0, 0, kPanelW, 20, G(22));
    // The lower clouds are drawn after the pillars, so they pass in front of them.
    Clouds(s, 380, 80, G(26), G(28), 160);
    return Deck(Floor(Material::kMarble, G(29), G(23), G(19), G(15), G(16), G(14)));
}

FloorStyle Hellfire(Scene& s) {  // 47
    // Red bands brighten from shade 2 to 6 going down to 413.
    Bands(s, 0, 413, kRed, 2, 6);
    // Mountains with orange caps.
    Mountains(s, 330, 200, S(kRed, 1), S(kOrange, 8), 320);
    // A jagged ridge cresting between 300 and 350.
    Ridge(s, 300, 50, 90, S(kRed, 0), 480, 21, true);
    EachCell(s, 64, 0, [&](int x, int, uint32_t r) {  // ash drifting
        // Ash flecks 2×2 px at heights 20..259.
        s.c.Box(x + static_cast<int>(r % 60), 20 + static_cast<int>((r >> 8) % 240), x + static_cast<int>(r % 60) + 2,
                22 + static_cast<int>((r >> 8) % 240), G(6));
    });
    // The ledge hangs over a lake of fire.
    Lava(s, 452);
    return Deck(Floor(Material::kRock, G(20), G(13), S(kRed, 2), S(kRed, 0), S(kRed, 1), S(kRed, 1)));
}

FloorStyle FinalCorridor(Scene& s) {  // 48
    HallWall(s, 480, S(kIndigo, 2), S(kIndigo, 1));
    // Red windows 60 px wide, so each gets a mullion.
    ArchWindows(s, 50, 210, 320, 130, 60, S(kRed, 6), S(kYellow, 4), S(kOrange, 9));
    // Golden pillars at the cells' left edges.
    Pillars(s, 0, 480, 320, 0, 30, S(kYellow, 4), S(kYellow, 7), S(kYellow, 2));
    // Banners at offset 250, between the windows.
    Banners(s, 40, 140, 320, 250, 40, S(kRed, 3), S(kYellow, 8), S(kYellow, 11));
    // The vault, in gold, crosses over the tops of the pillars.
    Vault(s, S(kYellow, 3), S(kYellow, 1), 320);
    // The undercroft starts at 413, with gold arch rims.
    Undercroft(s, 413, S(kIndigo, 1), S(kIndigo, 0), G(1), S(kYellow, 2), 160);
    return Deck(Floor(Material::kMarble, S(kYellow, 13), S(kYellow, 9), S(kIndigo, 4), S(kIndigo, 1), S(kIndigo, 2),
                      S(kIndigo, 1)));
}

FloorStyle DemonLord(Scene& s) {  // 49
    // A near-black fill over the whole panel.
    s.c.Box(0, 0, kPanelW, 480, G(1));
    // A red disc drawn at panel x 320, so every panel of this stage shows one.
    s.Ellipse(320, 170, 150, 150, S(kRed, 2));
    // Rings with radii from 140 down to 40, every 20 px. Those whose radius is not a multiple of
    // 40 (140, 100, 60) are shade 4, and the others (120, 80, 40) are shade 6.
    for (int r = 140; r > 20; r -= 20) Ring(s, 320, 170, r, 3, S(kRed, r % 40 ? 4 : 6));
    // A bright core of radius 30.
    s.Ellipse(320, 170, 30, 30, S(kMagenta, 8));
    // Pillars at 40 and 540, 60 px thick.
    Pillars(s, 0, 480, 640, 40, 60, G(4), G(7), G(0));
    Pillars(s, 0, 480, 640, 540, 60, G(4), G(7), G(0));
    // Red bands from 425 brighten from shade 0 to 3.
    Bands(s, 425, kPanelH, kRed, 0, 3);
    return Deck(Floor(Material::kMarble, S(kMagenta, 11), S(kMagenta, 7), G(5), G(2), G(3), G(2)));
}

FloorStyle ThunderVillage(Scene& s) {  // 50
    // Grey bands from level 4 to 9, down to 443.
    GreyBands(s, 0, 443, 4, 9);
    // Dark clouds every 160 px.
    Clouds(s, 20, 60, G(3), G(6), 160);
    EachCell(s, 640, 60, [&](int x, int, uint32_t r) {  // a flash far off in the clouds
        // One bolt per 640 px, starting between x + 100 and x + 499.
        const double lx = x + 100 + (r % 400);
        // Three segments zigzag down from y 30 to 86.
        s.Line(lx, 30, lx - 8, 52, 2, S(kYellow, 12));
        s.Line(lx - 8, 52, lx + 4, 60, 2, S(kYellow, 12));
        s.Line(lx + 4, 60, lx - 6, 86, 2, S(kYellow, 12));
    });
    // The same colour is passed for rock and snow, so the peaks get no snow caps.
    Mountains(s, 340, 120, G(3), G(3), 320);
    // The fields cover the mountains below 340.
    s.c.Box(0, 340, kPanelW, 443, S(kGreen, 1));  // the fields the village stands in
    // Houses stand on 400, in the fields.
    Village(s, 400, S(kOrange, 2), S(kRed, 2), S(kYellow, 9));
    // The road is a raised bank above the river.
    s.c.Box(0, 443, kPanelW, kPanelH, S(kGreen, 1));
    // Water from 462 on the green bank.
    Water(s, 462, kBlue, 3);
    return Deck(
        Floor(Material::kEarth, S(kLime, 9), S(kGreen, 5), S(kOrange, 3), S(kOrange, 1), S(kOrange, 2), S(kOrange, 1)));
}

using Painter = FloorStyle (*)(Scene&);
// Index stage − 1; the order matches the number in each painter's comment.
constexpr Painter kPainters[50] = {
    Graveyard,      FlameCorridor,   Waterway,      StatueHall,      CrowForest,  FrogSwamp,     LeechMarsh,
    LavaMine,       Ossuary,         NeedleShaft,   HangingPit,      Courtyard,   BatCave,       CandleHall,
    Greenhouse,     OwlForest,       Barracks,      DemonChapel,     ClockTower,  SpiderDen,     KnightHall,
    Ballroom,       Armoury,         Kennel,        UndergroundLake, MadCorridor, CoffinCrypt,   ExecutionGround,
    EyeAltar,       SnakeLair,       RoseGarden,    ArcherRamparts,  Treasury,    Smithy,        Dungeon,
    Arena,          GhostValley,     CursedTower,   SpearCorridor,   DeadGarden,  MagicTower,    WolfThrone,
    Mausoleum,      ReaperCathedral, DeadCathedral, SkyCorridor,     Hellfire,    FinalCorridor, DemonLord,
    ThunderVillage,
};

}  // namespace

// Paints the whole scenery for s.stage into s and returns that stage's floor style.
FloorStyle PaintStageScenery(Scene& s) {
    // For a stage outside 1..50, nothing is painted and a plain stone floor is returned, not a
    // deck.
    if (s.stage < 1 || s.stage > 50) return Floor(Material::kStone, G(25), G(19), G(11), G(5), G(7), G(6));
    // Valid stages go to their own painter.
    return kPainters[s.stage - 1](s);
}
