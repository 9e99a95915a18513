// Wall list operations no export step calls yet: the layout wall taken by
// measured lengths, addition walls made from an interior wall, and walls
// split by the sides their windows face.
#include "rt/std_common.h"

#include <vector>

#include "espr/esp_components.h"

namespace espr {

namespace {
int kind_value_of(const EspSurfaceNode& w) { return w.connKind == 6 ? w.kindValue : w.companion; }
}  // namespace

EspSurfaceNode* EspConstructionFile::TakeLayoutWall(int level, float a, float b, EspSurfaceNode*) {
    // The decisions of SetWallLayout with a for sides 5 and 1 and b for
    // sides 3 and 7.
    SetWallLayout(level, a, b, a, b);
    switch (PlanShape) {
        case 3:
        case 8: return TakeWallBySide(7);
        case 2:
            if (iWallLayoutCode == 0) return nullptr;
            for (EspSurfaceNode* w = Walls; w; w = w->next)
                if (w->side == 7 && w->category == 2) return TakeWall(w);
            return nullptr;
        default: iWallLayoutCode = 0; return nullptr;
    }
}

void EspConstructionFile::AddAdditionWalls(int side, int otherSide) {
    EspSurfaceNode* I = nullptr;
    for (EspSurfaceNode* w = InteriorWalls; w; w = w->next)
        if (w->side == side) {
            I = w;
            break;
        }
    if (!I) return;
    auto make = [&](const char* name, int category, int wallSide) {
        return NewWall(I->parentId, ExteriorWallCount + 1, I->code, category, 2, wallSide, I->level, I->word1, I->word2,
                       I->height, I->sourcePerimeter, 0.5f * I->height, name, I->rsi, I->zone, I->wallExtra,
                       I->wallExtraReal, I->description, I->use1, I->use2, I->connKind, kind_value_of(*I));
    };
    if (EspSurfaceNode* a = make("AdditionWall1", 2, otherSide)) {
        if (Walls)
            LinkAfterLast(Walls, a);
        else
            AppendNode(Walls, a);
    }
    if (EspSurfaceNode* n = make("NewWall", 1, side)) LinkAfterLast(InteriorWalls, n);
}

int EspConstructionFile::CountWindowsOnSide(const EspSurfaceNode* wall, int side) const {
    int n = 0;
    if (!wall) return 0;
    for (const EspSurfaceNode* o = wall->windows; o; o = o->next)
        if (o->side == side) ++n;
    return n;
}

// A wall whose windows face several sides becomes one wall per side: the
// length, area and extra value are shared equally, and each further side's
// windows move to the new wall of that side.
void EspConstructionFile::SplitWallsByWindowSides() {
    std::vector<EspSurfaceNode*> walls;
    for (EspSurfaceNode* w = Walls; w; w = w->next) walls.push_back(w);
    for (EspSurfaceNode* w : walls) {
        if (w->side == 0 && w->windows) w->side = w->windows->side;
        std::vector<int> sides;
        for (int side : {1, 3, 5, 7})
            if (side != w->side && CountWindowsOnSide(w, side) > 0) sides.push_back(side);
        if (sides.empty()) continue;
        const float parts = static_cast<float>(sides.size() + 1);
        w->length /= parts;
        w->area /= parts;
        w->wallExtraReal /= parts;
        for (int side : sides) {
            const char* letter = side == 1 ? "S" : side == 3 ? "E" : side == 5 ? "N" : "W";
            EspSurfaceNode* n = NewWall(w->parentId, w->id, w->code, 2, 2, side, w->level, w->word1, w->word2, w->height,
                                        w->length, w->area, w->name + letter, w->rsi, w->zone, w->wallExtra,
                                        w->wallExtraReal, w->description, w->use1, w->use2, w->connKind,
                                        kind_value_of(*w));
            if (!n) return;
            // The windows of that side move to the new wall.
            EspSurfaceNode* o = w->windows;
            while (o) {
                EspSurfaceNode* next = o->next;
                if (o->side == side) {
                    if (o->prev)
                        o->prev->next = o->next;
                    else
                        w->windows = o->next;
                    if (o->next) o->next->prev = o->prev;
                    o->prev = o->next = nullptr;
                    if (!n->windows) {
                        n->windows = o;
                    } else {
                        EspSurfaceNode* last = LastNode(n->windows);
                        last->next = o;
                        o->prev = last;
                    }
                }
                o = next;
            }
            LinkAfterLast(Walls, n);
        }
    }
}

}  // namespace espr
