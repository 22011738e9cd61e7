/*
 * Keeps the game's drawing state in one global CGraphics: a screen-sized back buffer, a 256-entry
 * palette, and an array of surface slots that Init fills from the sprite-set table after opening
 * the display of the current platform backend. Until Init succeeds the back buffer is null, so the
 * clear, the sprite and bar draws, text and Flip do nothing. For each stage, LoadStageBackgrounds
 * fills the panel slots and the scene slot from that stage's files, and ReleaseStageBackgrounds
 * empties them, parking screen-sized surfaces in spareScreens_ for the next load to reuse. In a
 * frame, DrawBackground builds the scene from two neighbouring panels at the hero's x, and
 * DrawSceneAndSprite copies the scene to the back buffer and draws a clipped sprite over it. The
 * life-bar calls then draw bars whose cells are painted empty in place, text goes between
 * BeginText and EndText, and Flip hands the buffer to the backend.
 */
#include "graphics.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/draw_probe.h"
#include "engine/game_state.h"
#include "engine/stage_panels.h"
#include "engine/texts.h"
#include "platform/data_file.h"

// The one instance the game draws through. It is built during static initialization, so its
// constructor only copies texts and sets a grey palette, and touches no backend.
CGraphics g_graphics;

namespace {

using platform::Rect;

// The colour table of this background file becomes the palette for the whole game, not just for
// the first stage.
constexpr char kPaletteFile[] = "bmp\\stage1\\0.bmp";

// Life-bar cells: cell n covers bar columns 8n - 8 to 8n - 3.
constexpr Rect kLifeBarRect{10, 460, 136, 472};
// The two bars are 126 by 12, the size of their frames in the slot table, so the blit copies them
// without scaling; the boss bar sits 15 rows above the hero's.
constexpr Rect kBossBarRect{10, 445, 136, 457};
// The right edge is 8n - 2, so each cell is 6 columns wide, the width of the Hp Damage frame. Cell
// 1 spans x 0 to 6, and cell 16 spans x 120 to 126, which is the bar's full width.
Rect CellRect(int32_t cell) { return Rect{8 * cell - 8, 0, 8 * cell - 2, 12}; }

// Defined colours for when the palette file cannot be read: a grey ramp from
// black at 0 to white at 255.
void DefaultPalette(platform::Color (&entries)[256]) {
    for (int i = 0; i < 256; ++i) {
        const uint8_t v = static_cast<uint8_t>(i);
        entries[i] = platform::Color{v, v, v, 1};
    }
}

// Finds the smallest squared RGB distance to (255, 255, 255). Because the scan runs from 255 down
// and only a strictly smaller distance replaces the best, a tie goes to the highest index: if
// entries 15 and 255 are both pure white, 255 is kept. The largest possible distance, 3 * 255 *
// 255, is below 1 << 30, so the first entry always becomes the starting best.
uint8_t NearestToWhite(const platform::Color (&entries)[256]) {
    int best = 255, bestDist = 1 << 30;
    for (int i = 255; i >= 0; --i) {
        const int dr = 255 - entries[i].r, dg = 255 - entries[i].g, db = 255 - entries[i].b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

}  // namespace

// Copies 50 characters of each stage text and sets the grey ramp, so palette_ holds defined
// colours before Init runs or when Init fails.
CGraphics::CGraphics() {
    for (int i = 0; i < 50; ++i) {
        title[i] = texts::kStageTitle[i];
        label[i] = texts::kStageLabel[i];
    }
    DefaultPalette(palette_);
}

// Releases every slot before the back buffer.
CGraphics::~CGraphics() {
    for (SurfacePtr& s : slot) s.reset();
    backBuffer_.reset();
}

int32_t CGraphics::Init() {
    platform::Backend* b = platform::Current();
    // Returns 0 with no backend or no display, leaving the back buffer null.
    if (!b || !b->OpenDisplay()) return 0;
    backBuffer_ = std::make_unique<platform::Surface>(platform::kScreenW, platform::kScreenH);

    // The palette is rebuilt from the grey ramp on each call, and the file's entries are laid over
    // it. A short or unreadable file therefore leaves grey entries, not values from an earlier
    // Init.
    platform::Color table[256];
    DefaultPalette(table);
    LoadPaletteFromBmp(kPaletteFile, table);
    std::memcpy(palette_, table, sizeof palette_);
    // Text is drawn in this index, so it stays the colour closest to white in whatever palette the
    // file gave.
    white_ = NearestToWhite(palette_);
    b->SetPalette(palette_);
    platform::SetTextFont(texts::kJapanese ? platform::TextFont::kJapanese : platform::TextFont::kLatin);

    char path[128];
    for (const SpriteSet& set : kSpriteSets) {
        for (int f = 0; f < set.count; ++f) {
            // Frame f of a set lands in slot set.first + f.
            SurfacePtr* where = &slot[set.first + f];
            // A frame size outside 1 to kMaxBitmapSide empties the slot. The load below then
            // receives null and skips it.
            CreateSurface(where, set.Width(f), set.Height(f));
            FormatFramePath(set, f, path, sizeof path);
            // A file whose picture has a different size than the table's is scaled to the table's
            // size.
            LoadBmpToSurface(where->get(), path, 0, 0, set.Width(f), set.Height(f));
            // Tobrin's frames are keyed once all of them are in; the rest frame by frame.
            if (set.first != 0) {
                // A frame whose KeyOf is neither 0 nor 255 gets no colour key.
                if (set.KeyOf(f) == 0) SetColorKey0(where);
                if (set.KeyOf(f) == 255) SetColorKey255(where);
            }
        }
        // Only the set at slot 0 takes this path. All of its frames get key 0, whatever KeyOf
        // gives.
        if (set.first == 0)
            for (int f = 0; f < set.count; ++f) SetColorKey0(&slot[f]);
    }
    return 1;
}

// Returns 1 with a new surface in *where. A bad size returns 0 and empties the slot, so no surface
// of another size stays behind. A null where returns 0 and changes nothing.
int32_t CGraphics::CreateSurface(SurfacePtr* where, int32_t width, int32_t height) {
    if (!where) return 0;
    if (width <= 0 || height <= 0 || width > platform::kMaxBitmapSide || height > platform::kMaxBitmapSide) {
        where->reset();
        return 0;
    }
    *where = std::make_unique<platform::Surface>(width, height);
    return 1;
}

// Reads at most kMaxBitmapBytes into fileBytes_ and decodes into picture_. Both are reused and
// overwritten on each call. Returns false if either the read or the decode fails.
bool CGraphics::ReadPicture(const char* path) {
    return platform::ReadDataFile(platform::ResolveDataPath(path).c_str(), platform::kMaxBitmapBytes, fileBytes_) &&
           platform::DecodeBmp(fileBytes_.data(), fileBytes_.size(), picture_);
}

void CGraphics::LoadBmpToSurface(platform::Surface* surface, const char* path, int32_t x, int32_t y, int32_t width,
                                 int32_t height) {
    // On a null surface or path, or a file that cannot be read, the surface keeps the pixels it
    // had.
    if (!surface || !path || !ReadPicture(path)) return;
    const platform::Bitmap& bmp = picture_;
    const Rect dest{x, y, x + width, y + height};
    // This fast path needs an exact size match and a rectangle wholly inside the surface. It
    // copies width bytes per row, with row r of the picture going to row y + r.
    if (bmp.width == width && bmp.height == height && x >= 0 && y >= 0 && x + width <= surface->Width() &&
        y + height <= surface->Height()) {
        for (int r = 0; r < height; ++r)
            std::memcpy(surface->Row(y + r) + x, &bmp.pixels[static_cast<size_t>(r) * width],
                        static_cast<size_t>(width));
        return;
    }
    // Another size: scale it to the requested one.
    platform::Surface picture(bmp.width, bmp.height);
    std::memcpy(picture.Pixels(), bmp.pixels.data(), bmp.pixels.size());
    // The blit is unkeyed, so every pixel of the scaled picture overwrites the rectangle.
    platform::Blit(*surface, &dest, picture, nullptr, false);
}

// Reads the file into a local buffer, so picture_ is left untouched. Returns 0 only for a null
// path or a failed read. Any readable file returns 1, even one too short to hold an entry.
int32_t CGraphics::LoadPaletteFromBmp(const char* path, platform::Color (&entries)[256]) {
    std::vector<uint8_t> data;
    if (!path || !platform::ReadDataFile(platform::ResolveDataPath(path).c_str(), platform::kMaxBitmapBytes, data))
        return 0;
    // Example: with a 40-byte header the table starts at 54, and a 1078-byte file yields 1024
    // bytes, or all 256 entries. A 300-byte file yields (300 - 54) / 4 = 61 entries.
    const size_t got = data.size();
    // The colour table follows the information header, whose size is its
    // first field: 40 bytes classically, 108 or 124 from newer writers. A
    // header too short to be one is taken as the classic one.
    size_t table = 14 + 40;
    if (got >= 18) {
        const size_t info = static_cast<size_t>(data[14]) | (static_cast<size_t>(data[15]) << 8) |
                            (static_cast<size_t>(data[16]) << 16) | (static_cast<size_t>(data[17]) << 24);
        // A header size field under 40 keeps the table at 54. A 124-byte header moves it to 138.
        if (info >= 40) table = 14 + info;
    }
    // A short file leaves the entries it does not reach as they were.
    for (size_t i = 0; i < 256 && table <= got && (i + 1) * 4 <= got - table; ++i) {
        // Each entry is stored blue, green, red and then one more byte, which is not read. The
        // loop checks table <= got before the subtraction got - table, so that unsigned value
        // never wraps.
        const uint8_t* e = data.data() + table + i * 4;
        entries[i] = platform::Color{e[2], e[1], e[0], 1};
    }
    return 1;
}

// An empty slot or a null pointer is left unkeyed, without error.
void CGraphics::SetColorKey0(SurfacePtr* where) {
    if (where && *where) (*where)->SetColorKey(0);
}

void CGraphics::SetColorKey255(SurfacePtr* where) {
    if (where && *where) (*where)->SetColorKey(255);
}

// Fills the whole buffer with palette index 0.
void CGraphics::ClearBackBuffer() {
    if (backBuffer_) platform::Fill(*backBuffer_, nullptr, 0);
}

void CGraphics::Flip() {
    platform::Backend* b = platform::Current();
    // Before Init, or when there is no backend, nothing is presented.
    if (b && backBuffer_) b->Present(*backBuffer_);
}

// Text is enabled only once a back buffer exists. DrawText draws in white_ between this call and
// EndText, and draws nothing outside that span.
void CGraphics::BeginText() { inText_ = backBuffer_ != nullptr; }

void CGraphics::DrawText(int32_t x, int32_t y, const char* text) {
    platform::Backend* b = platform::Current();
    if (inText_ && b && text) b->DrawText(*backBuffer_, x, y, text, white_);
}

void CGraphics::EndText() { inText_ = false; }

void CGraphics::CopyWhole(platform::Surface* dst, const platform::Surface* src) {
    // Copies the whole source, unkeyed, to the destination's origin. A null on either side copies
    // nothing.
    if (dst && src) platform::Blit(*dst, nullptr, *src, nullptr, false);
}

// --- Stage backgrounds and the scene -------------------------------------------

void CGraphics::LoadStageBackgrounds() {
    // A screen surface kept from the stage before, blank as a new one would be.
    const auto takeScreen = [this](SurfacePtr* where) {
        // Takes the first spare that still holds a surface and clears it with index 0. A new
        // surface is created only when every spare is empty.
        for (SurfacePtr& spare : spareScreens_) {
            if (!spare) continue;
            *where = std::move(spare);
            platform::Fill(**where, nullptr, 0);
            return;
        }
        CreateSurface(where, platform::kScreenW, platform::kScreenH);
    };
    // The scene slot is empty on the first load and after each release, since the release moves
    // the scene surface out of its slot too.
    const bool freshScene = !slot[kSceneSlot];
    if (freshScene) takeScreen(&slot[kSceneSlot]);
    const int32_t stage = g_stageNumber;
    const int32_t count = StagePanelCount(stage);
    // A stage with no panels keeps only the blank scene taken above.
    if (count == 0) return;
    // Panels that share a file are read once: the later ones are copies.
    const auto loadedAs = [stage](int32_t file, int32_t before) {
        for (int32_t j = 0; j < before; ++j)
            if (StagePanelFile(stage, j) == file) return j;
        return -1;
    };
    char path[64];
    for (int32_t i = 0; i < count; ++i) {
        SurfacePtr* panel = &slot[kFirstPanelSlot + i];
        // Any panel left in this slot from an earlier load is replaced by the taken surface.
        takeScreen(panel);
        const int32_t file = StagePanelFile(stage, i);
        if (const int32_t same = loadedAs(file, i); same >= 0) {
            CopyWhole(panel->get(), slot[kFirstPanelSlot + same].get());
            continue;
        }
        // Stage 2, file 3 gives bmp\stage2\3.bmp.
        std::snprintf(path, sizeof path, "bmp\\stage%d\\%d.bmp", stage, file);
        LoadBmpToSurface(panel->get(), path, 0, 0, platform::kScreenW, platform::kScreenH);
    }
    // The scene comes from the first panel whose file number equals this value, or else from that
    // file read directly.
    const int32_t opening = StageOpeningPanel(stage);
    // A blank scene is a copy of its panel, even when the file could not be read.
    if (const int32_t same = loadedAs(opening, count); freshScene && same >= 0) {
        CopyWhole(slot[kSceneSlot].get(), slot[kFirstPanelSlot + same].get());
        return;
    }
    std::snprintf(path, sizeof path, "bmp\\stage%d\\%d.bmp", stage, opening);
    LoadBmpToSurface(slot[kSceneSlot].get(), path, 0, 0, platform::kScreenW, platform::kScreenH);
}

void CGraphics::ReleaseStageBackgrounds() {
    // The slots empty as the panels go; their memory waits for the next stage.
    const auto keep = [this](SurfacePtr& s) {
        if (!s || s->Width() != platform::kScreenW || s->Height() != platform::kScreenH) {
            s.reset();
            return;
        }
        for (SurfacePtr& spare : spareScreens_) {
            if (spare) continue;
            spare = std::move(s);
            return;
        }
        s.reset();
    };
    for (int i = kFirstPanelSlot; i < kFirstPanelSlot + kPanelSlotCount; ++i) keep(slot[i]);
    keep(slot[kSceneSlot]);
}

void CGraphics::RestoreScene() {
    // The opening panel becomes both what is on screen and the scene that later sprite draws copy
    // from. An empty panel slot copies nothing.
    const platform::Surface* opening = slot[kFirstPanelSlot + StageOpeningPanel(g_stageNumber)].get();
    CopyWhole(backBuffer_.get(), opening);
    CopyWhole(slot[kSceneSlot].get(), opening);
}

// The view's left edge is heroX - 320, which keeps the hero at screen column 320. Within 320 of
// the start, or within 280 of g_stageEndX, nothing is drawn and the scene keeps its last view.
void CGraphics::DrawBackground(int32_t heroX) {
    const int32_t length = g_stageEndX;
    if (heroX < 320 || heroX > length - 280) return;
    platform::Surface* scene = slot[kSceneSlot].get();
    const int32_t view = heroX - 320;
    // Example: heroX 1000 gives view 680, so k is 1 and o is 40. Panel 1's columns 40 to 640 fill
    // scene columns 0 to 600, and panel 2's columns 0 to 40 fill 600 to 640. With heroX 960, o is
    // 0 and panel 1 is copied whole.
    const int32_t k = view / 640, o = view % 640;
    // A stage length that outruns its panels would name a slot past them.
    if (!scene || k >= kPanelSlotCount) return;
    const platform::Surface* left = slot[kFirstPanelSlot + k].get();
    if (o == 0) {
        CopyWhole(scene, left);
        return;
    }
    if (left) {
        const Rect src{o, 0, 640, 480}, dst{0, 0, 640 - o, 480};
        platform::Blit(*scene, &dst, *left, &src, false);
    }
    // With no panel after the last one, the right strip keeps its previous pixels.
    const platform::Surface* right = k + 1 < kPanelSlotCount ? slot[kFirstPanelSlot + k + 1].get() : nullptr;
    if (right) {
        const Rect src{0, 0, o, 480}, dst{640 - o, 0, 640, 480};
        platform::Blit(*scene, &dst, *right, &src, false);
    }
}

// The scene is copied first, so anything already drawn to the back buffer is replaced. The
// clipping below writes through to the caller's rectangles.
void CGraphics::DrawSceneAndSprite(int32_t slotIndex, Rect* dest, Rect* src) {
    CopyWhole(backBuffer_.get(), slot[kSceneSlot].get());
    if (!dest || !src) return;
    if (dest->top > 480 || dest->bottom < 0) return;
    // The whip hero's frames are the first set's slots.
    const SpriteSet& hero = kSpriteSets[0];
    // The probe sees the rectangles before clipping, and only for slots within the first set.
    if (draw_probe::g_watch.drawn && slotIndex >= 0 && slotIndex < hero.count && Slot(slotIndex))
        draw_probe::g_watch.drawn({-1, slotIndex, Slot(slotIndex), *src, dest->left, dest->top,
                                   dest->right - dest->left, dest->bottom - dest->top, true, hero.name});
    // Clipping moves the source edge by the same amount as the destination, so the sprite is cut,
    // not scaled. Example: dest left -10 with src left 0 becomes dest left 0 and src left 10. Only
    // one side per axis is clipped.
    if (dest->left < 0) {
        src->left += -dest->left;
        dest->left = 0;
    } else if (dest->right > 640) {
        src->right -= dest->right - 640;
        dest->right = 640;
    }
    if (dest->top < 0) {
        src->top += -dest->top;
        dest->top = 0;
    } else if (dest->bottom > 480) {
        src->bottom -= dest->bottom - 480;
        dest->bottom = 480;
    }
    const platform::Surface* sprite = Slot(slotIndex);
    // Drawn with the colour key, so keyed pixels leave the scene showing.
    if (sprite && backBuffer_) platform::Blit(*backBuffer_, dest, *sprite, src, true);
}

// --- Life bars -------------------------------------------------------------------

void CGraphics::DrawLifeBar() {
    const platform::Surface* bar = slot[kLifeBarSlot].get();
    if (bar && backBuffer_) platform::Blit(*backBuffer_, &kLifeBarRect, *bar, nullptr, true);
}

// Paints lost cells, counting down from hp: hp 10 with lost 3 empties cells 10, 9 and 8. The bar
// surface itself changes, so the empty cells stay until ResetLifeBar. A lost of 0 or less paints
// nothing.
void CGraphics::ClearLifeCells(int32_t hp, int32_t lost) {
    platform::Surface* bar = slot[kLifeBarSlot].get();
    const platform::Surface* empty = slot[kEmptyCellSlot].get();
    if (!bar || !empty) return;
    for (int32_t i = 0; i < lost; ++i) {
        const Rect cell = CellRect(hp - i);
        platform::Blit(*bar, &cell, *empty, nullptr, false);
    }
}

// Restores every cell by copying the untouched bar frame over the painted one.
void CGraphics::ResetLifeBar() { CopyWhole(slot[kLifeBarSlot].get(), slot[kLifeBarPristineSlot].get()); }

void CGraphics::DrawBossLifeBar() {
    const platform::Surface* bar = slot[kBossBarSlot].get();
    if (bar && backBuffer_) platform::Blit(*backBuffer_, &kBossBarRect, *bar, nullptr, true);
}

// The empty frame is painted onto the boss bar surface and stays until ResetBossLifeBar.
void CGraphics::ClearBossLifeCell(int32_t cell) {
    platform::Surface* bar = slot[kBossBarSlot].get();
    const platform::Surface* empty = slot[kEmptyCellSlot].get();
    if (!bar || !empty) return;
    const Rect r = CellRect(cell);
    platform::Blit(*bar, &r, *empty, nullptr, false);
}

void CGraphics::ResetBossLifeBar() { CopyWhole(slot[kBossBarSlot].get(), slot[kBossBarPristineSlot].get()); }
