// The house's surface lists held by the constructions component: walls,
// floors, ceilings, doors, window openings and zone groups, their look-ups,
// numbering, levels and sides, and the placement of openings and doors.
#include "rt/std_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "espr/esp_components.h"
#include "espr/esp_message_log.h"

namespace espr {

namespace {
// Builds surface nodes for walls, floors, ceilings and doors, chains them into doubly linked
// lists, and hangs openings and doors on the walls they belong to. The New functions only create,
// fill and count a node; a separate append or relink step puts it in a list. Ownership is kept
// apart from the lists: Adopt records a node in owned_, so a node can leave a list and still be
// held, until release deletes it. Openings wait in WindowOpenings and doors in Doors until a
// placing pass finds their wall by parent id, side and level, so ids, sides and levels have to be
// set before those passes. Attaching an opening replaces it with a copy and deletes the source,
// which is why the loops save their neighbours first.
std::string without_blanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}
// Texts of the node records have fixed fields (71 characters and the
// terminator; 19 for the use texts).
std::string field(const std::string& s, std::size_t n = 71) { return s.substr(0, n); }

// Maps the side codes 5, 3, 1 and 7 to the slots 0 to 3. Any other code, the unset side 0
// included, falls into slot 4, so the per-side counters indexed with this need five entries.
int side_slot(int side) {
    switch (side) {
        case 5: return 0;
        case 3: return 1;
        case 1: return 2;
        case 7: return 3;
        default: return 4;
    }
}
}  // namespace

// Safe to repeat on the same node: the search keeps a pointer from entering owned_ twice. Null
// passes straight through, so the result of a failed allocation can be handed in and tested
// afterwards, as CopyWallList does.
EspSurfaceNode* EspConstructionFile::Adopt(EspSurfaceNode* node) {
    if (node && std::find(owned_.begin(), owned_.end(), node) == owned_.end()) owned_.push_back(node);
    return node;
}

// Drops the ownership entry before deleting, so owned_ keeps no dangling pointer. The lists are
// not touched here: a node that is still linked has to be unlinked first, or its neighbours would
// point to freed memory.
void EspConstructionFile::release(EspSurfaceNode* node) {
    auto it = std::find(owned_.begin(), owned_.end(), node);
    if (it != owned_.end()) owned_.erase(it);
    delete node;
}

// The head moves only when the node has no predecessor and is the head itself, so a node that is
// in no list leaves the head alone.
void EspConstructionFile::unlink(EspSurfaceNode*& head, EspSurfaceNode* node) {
    if (node->prev)
        node->prev->next = node->next;
    else if (head == node)
        head = node->next;
    if (node->next) node->next->prev = node->prev;
    // The links are cleared last, after both neighbours have been joined through them. A loop that
    // unlinks as it goes must therefore have read next or prev beforehand.
    node->prev = node->next = nullptr;
}

// Creates and counts a wall but puts it in no list; the caller links it. The counters rise at
// creation, so a wall that is made and never linked is still counted. Returns null, with nothing
// counted, when memory runs out.
EspSurfaceNode* EspConstructionFile::NewWall(int parentId, int id, const std::string& code, int category, int wallKind,
                                             int side, int level, int word1, int word2, float height, float length,
                                             float area, const std::string& name, float rsi, int zone, int wallExtra,
                                             float wallExtraReal, const std::string& description,
                                             const std::string& use1, const std::string& use2, int kind,
                                             int kindValue) {
    auto* w = new (std::nothrow) EspSurfaceNode;
    if (!w) return nullptr;
    Adopt(w);
    w->kind = 2;
    w->parentId = parentId;
    w->id = id;
    w->code = field(code);
    w->category = w->categoryCopy = category;
    w->side = side;
    w->level = level;
    w->word1 = word1;
    w->word2 = word2;
    w->height = height;
    w->length = length;
    w->area = area;
    // Names lose their blanks before they are cut to 71 characters, so a later FindWallByName has
    // to be given the blank-free form: "main wall" is stored as "mainwall".
    w->name = field(without_blanks(name));
    w->rsi = rsi;
    w->zone = zone;
    w->wallExtra = wallExtra;
    w->wallExtraReal = wallExtraReal;
    w->description = field(description);
    w->use1 = field(use1, 19);
    w->use2 = field(use2, 19);
    w->connKind = kind;
    // Stays -1 until NumberWalls gives the wall its place in the list.
    w->number = -1;
    // One argument serves two fields: for connection kind 6 it is the kindValue, for other kinds
    // the companion, and the field not used is set to 0. kind_value_of reverses this choice when a
    // wall is used as the pattern for another.
    if (kind == 6) {
        w->kindValue = kindValue;
        w->companion = 0;
    } else {
        w->kindValue = 0;
        w->companion = kindValue;
    }
    // Only wall kind 2 is counted. Category 2 raises the house counters and gets a side label;
    // other categories raise the separate counters and have the use texts passed in replaced.
    // SplitAdditionWalls passes category 1, so its two walls leave ExteriorWallCount unchanged.
    if (wallKind == 2) {
        if (category == 2) {
            switch (side) {
                case 1: w->sideLabel = "Wall-W"; break;
                case 3: w->sideLabel = "Wall-S"; break;
                case 5: w->sideLabel = "Wall-E"; break;
                case 7: w->sideLabel = "Wall-N"; break;
                default: break;
            }
            iHouseWallsBySide[static_cast<std::size_t>(side_slot(side))] += 1;
            ExteriorWallCount += 1;
        } else {
            iOtherWallsBySide[static_cast<std::size_t>(side_slot(side))] += 1;
            iOtherWallCount += 1;
            w->use1 = "ext_wall";
            w->use2 = "EXTERIOR";
        }
    }
    return w;
}

// Creates a floor outside any list and raises the storey count, which GetWallZone later reads to
// tell a one-storey house from a taller one.
EspSurfaceNode* EspConstructionFile::NewFloor(const std::string& name, const std::string& code, float length,
                                              float area, float rsi) {
    auto* f = new (std::nothrow) EspSurfaceNode;
    if (!f) return nullptr;
    Adopt(f);
    f->kind = 5;
    f->name = field(without_blanks(name));
    f->code = field(code);
    f->length = length;
    f->area = area;
    f->rsi = rsi;
    // The width follows from the area: 80 over a length of 10 gives 8. A length of 0.01 or less
    // gives width 0 instead of a division by almost nothing.
    f->width = length > 0.01f ? area / length : 0.0f;
    f->number = 0;
    iStoreyCount += 1;
    return f;
}

// The third argument is unnamed and has no effect. As with the other New functions, the node is
// owned and counted here but linked by the caller.
EspSurfaceNode* EspConstructionFile::NewCeiling(const std::string& name, const std::string& code, int,
                                                int ceilingType, float slope, int word, int word2, float area,
                                                float length, float width, float rsi) {
    auto* c = new (std::nothrow) EspSurfaceNode;
    if (!c) return nullptr;
    Adopt(c);
    c->kind = 1;
    c->name = field(without_blanks(name));
    c->code = field(code);
    c->ceilingType = ceilingType;
    c->roofSlope = slope;
    c->wallExtra = word;
    c->ceilingWord2 = word2;
    c->area = area;
    c->length = length;
    c->width = width;
    c->rsi = rsi;
    c->extraValue = rsi;
    // Ceiling types 4 and 5 get component type 14, the others 1.
    c->componentType = (ceilingType == 4 || ceilingType == 5) ? 14 : 1;
    c->ceilingNumber = 0;
    iCeilingCount += 1;
    return c;
}

// A false result has two meanings: no memory for the node, or a width below 0.1. In the second
// case the door has already been built and passed to AppendDoor, so false does not mean that
// nothing was added.
bool EspConstructionFile::AddDoor(const std::string& name, int parentId, int id, int side, int doorKind, float height,
                                  float width, float area, float rsi) {
    auto* d = new (std::nothrow) EspSurfaceNode;
    if (!d) return false;
    Adopt(d);
    d->kind = 4;
    d->code.assign(1, '1');
    d->name = field(without_blanks(name));
    d->parentId = parentId;
    d->id = id;
    // An unset side becomes side 1 here; AttachDoorsToWalls later overwrites it with the side of
    // the wall it finds.
    d->side = side == 0 ? 1 : side;
    d->category = doorKind;
    d->height = height;
    d->width = d->length = width;
    d->area = area;
    d->rsi = rsi;
    AppendDoor(d);
    return width >= 0.1f;
}

// Adds a single node at the end and cuts whatever followed it, so a node coming from another list
// must be unlinked there first. MoveNode does the two steps in that order.
void EspConstructionFile::AppendNode(EspSurfaceNode*& head, EspSurfaceNode* node) {
    if (!node) return;
    Adopt(node);
    node->next = nullptr;
    if (!head) {
        node->prev = nullptr;
        head = node;
        return;
    }
    EspSurfaceNode* last = LastNode(head);
    last->next = node;
    node->prev = last;
}

// Unlike AppendNode this cannot start a list: with no first node it does nothing, and the node is
// not adopted either.
void EspConstructionFile::LinkAfterLast(EspSurfaceNode* first, EspSurfaceNode* node) {
    if (!first || !node) return;
    Adopt(node);
    EspSurfaceNode* last = LastNode(first);
    last->next = node;
    node->prev = last;
    node->next = nullptr;
}

// The first group with the wall's parent id takes the wall and gives it its zone number. With no
// such group the wall is adopted but stays in no list and keeps its zone.
void EspConstructionFile::AddWallToZoneGroups(EspSurfaceNode* wall) {
    if (!wall) return;
    Adopt(wall);
    for (EspZoneGroup* g = ZoneGroups; g; g = g->next)
        if (g->parentId == wall->parentId) {
            wall->zone = g->groupNumber;
            AppendNode(g->walls, wall);
            return;  // a node lives in one list
        }
}

// Groups have an ownership list of their own, groups_, guarded against duplicates like owned_. The
// chain and ZoneGroupCount have no such guard, so a group may be appended only once.
void EspConstructionFile::AppendZoneGroup(EspZoneGroup* group) {
    if (!group) return;
    if (std::find(groups_.begin(), groups_.end(), group) == groups_.end()) groups_.push_back(group);
    group->next = nullptr;
    if (!ZoneGroups) {
        ZoneGroups = group;
    } else {
        EspZoneGroup* g = ZoneGroups;
        while (g->next) g = g->next;
        g->next = group;
    }
    ZoneGroupCount += 1;
}

EspSurfaceNode* EspConstructionFile::LastNode(EspSurfaceNode* first) {
    if (!first) return nullptr;
    while (first->next) first = first->next;
    return first;
}

EspSurfaceNode* EspConstructionFile::FindWallById(int id) const { return FindNodeById(id, Walls); }

// Doors move from the Doors list to their walls during placement, so both spots are searched, the
// unplaced ones first.
EspSurfaceNode* EspConstructionFile::FindDoorById(int id) const {
    if (EspSurfaceNode* d = FindNodeById(id, Doors)) return d;
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (EspSurfaceNode* d = FindNodeById(id, w->doors)) return d;
    return nullptr;
}

// Counting starts at 1 and takes in only category 2 walls of the given level and side; n of 0 or
// less finds nothing.
EspSurfaceNode* EspConstructionFile::FindNthWall(int level, EspSurfaceNode* first, int side, int n) {
    int seen = 0;
    for (EspSurfaceNode* w = first; w; w = w->next)
        if (w->level == level && w->side == side && w->category == 2 && ++seen == n) return w;
    return nullptr;
}

EspSurfaceNode* EspConstructionFile::FindWallByName(EspSurfaceNode* first, int parentId, const std::string& name) {
    for (EspSurfaceNode* w = first; w; w = w->next)
        if (w->parentId == parentId && w->name == name) return w;
    return nullptr;
}

EspSurfaceNode* EspConstructionFile::FindNodeByZoneAndSide(EspSurfaceNode* first, int zone, int side) {
    for (EspSurfaceNode* n = first; n; n = n->next)
        if (n->zone == zone && n->side == side) return n;
    return nullptr;
}

EspSurfaceNode* EspConstructionFile::FindNodeByParent(EspSurfaceNode* first, int parentId) {
    for (EspSurfaceNode* n = first; n; n = n->next)
        if (n->parentId == parentId) return n;
    return nullptr;
}

EspSurfaceNode* EspConstructionFile::FindNodeById(int id, EspSurfaceNode* first) {
    for (EspSurfaceNode* n = first; n; n = n->next)
        if (n->id == id) return n;
    return nullptr;
}

// The comparison is strict, so of two equally long walls the earlier one wins, and a list holding
// only walls of length 0 gives null.
EspSurfaceNode* EspConstructionFile::FindLongestWall() const {
    EspSurfaceNode* best = nullptr;
    float longest = 0;
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (w->length > longest) {
            longest = w->length;
            best = w;
        }
    return best;
}

// 0 is also the answer when no wall has the number, so it can't be told from a stored value of 0.
// Numbers are valid only after NumberWalls or NumberSurfaces has run on the present list.
float EspConstructionFile::GetWallRsiByNumber(int number) const {
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (w->number == number) return w->rsi;
    return 0;
}
float EspConstructionFile::GetFloorRsiByNumber(int number) const {
    for (EspSurfaceNode* f = Floors; f; f = f->next)
        if (f->number == number) return f->rsi;
    return 0;
}

// Takes the last wall in list order that has one of the four side codes and returns the side after
// it, by the same steps as NextSideClockwise: a last side of 5 gives 3. The result is 0 when no
// wall has a side yet.
int EspConstructionFile::LastWallSideCode() const {
    int side = 0;
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (w->side == 1 || w->side == 3 || w->side == 5 || w->side == 7) side = w->side;
    switch (side) {
        case 1: return 7;
        case 3: return 1;
        case 5: return 3;
        case 7: return 5;
        default: return 0;
    }
}

int EspConstructionFile::FindSideById(int id, EspSurfaceNode* first) {
    EspSurfaceNode* n = FindNodeById(id, first);
    return n ? n->side : 0;
}

bool EspConstructionFile::IsIdUnused(EspSurfaceNode* first, int id) { return FindNodeById(id, first) == nullptr; }

int EspConstructionFile::CountAssignedWalls(EspSurfaceNode* first) {
    int n = 0;
    for (EspSurfaceNode* w = first; w; w = w->next)
        if (w->level != 0) ++n;
    return n;
}

float EspConstructionFile::SumAreas(EspSurfaceNode* first) {
    float a = 0;
    for (EspSurfaceNode* n = first; n; n = n->next) a += n->area;
    return a;
}

float EspConstructionFile::SumAreasByLayoutMatch(int flag) const {
    float a = 0;
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (w->layoutMatch == flag) a += w->area;
    return a;
}

// Each wall is compared with the first, not with its neighbour: with a first height of 2.40, walls
// of 2.405 pass and one of 2.42 fails. An empty list counts as equal.
bool EspConstructionFile::AllWallsSameHeight() const {
    if (!Walls) return true;
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (std::fabs(w->height - Walls->height) >= 0.01f) return false;
    return true;
}

bool EspConstructionFile::HasFourEqualWalls() const {
    const EspSurfaceNode* w[4] = {};
    int n = 0;
    for (EspSurfaceNode* p = Walls; p && n < 4; p = p->next) w[n++] = p;
    if (n < 4) return false;
    const float L1 = w[0]->length;
    return L1 - w[1]->length < 0.01f && L1 - w[2]->length < 0.01f && L1 - w[3]->length < 0.01f;
}

bool EspConstructionFile::AllWallsHaveSide() const {
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (w->side == 0) return false;
    return true;
}

// Numbers follow list order from 1, so they go stale when walls are added, moved or removed. The
// count is returned, and callers continue the numbering from it.
int EspConstructionFile::NumberWalls() {
    int n = 0;
    for (EspSurfaceNode* w = Walls; w; w = w->next) w->number = ++n;
    return n;
}

// One sequence runs through all three lists: with 4 walls, 2 floors and 1 ceiling the floors get 5
// and 6 and the ceiling 7. Ceilings keep theirs in ceilingNumber, not in number.
void EspConstructionFile::NumberSurfaces() {
    int n = NumberWalls();
    for (EspSurfaceNode* f = Floors; f; f = f->next) f->number = ++n;
    for (EspSurfaceNode* c = Ceilings; c; c = c->next) c->ceilingNumber = ++n;
}

// Goes by the last node of a list, not by the highest id in it. Basement walls come first: when
// there are any, the main walls are not looked at.
int EspConstructionFile::NextWallId() const {
    if (EspSurfaceNode* b = LastNode(BasementWalls)) return b->id + 1;
    if (EspSurfaceNode* w = LastNode(Walls)) return w->id + 1;
    return 1;
}

// Layout 1, or layout 2 with four exterior walls, puts the whole list on level 1. Layout 2 with
// two exterior walls gives the first wall level 1 and the second level 2. Other combinations leave
// the levels as they are.
void EspConstructionFile::AssignWallZones(int layout) {
    if (layout == 1 || (layout == 2 && ExteriorWallCount == 4)) {
        for (EspSurfaceNode* w = Walls; w; w = w->next) {
            w->level = 1;
            w->levelHeight = w->height;
        }
    } else if (layout == 2 && ExteriorWallCount == 2 && Walls) {
        Walls->level = 1;
        Walls->levelHeight = Walls->height;
        if (EspSurfaceNode* second = Walls->next) {
            second->level = 2;
            // The second wall's level height is measured over two storeys, taking both to be as
            // high as this wall: 2.4 gives 4.8.
            second->levelHeight = 2 * second->height;
        }
    }
}

// Gives walls without a side the first code of 7, 5, 3, 1 that no wall in the list holds. The
// whole list is searched each time, so sides set further on and sides just given both count: sides
// 0, 7, 0 become 5, 7, 3. Once the four codes are taken, further walls stay at 0.
void EspConstructionFile::AssignWallSides() {
    for (EspSurfaceNode* w = Walls; w; w = w->next) {
        if (w->side != 0) continue;
        for (int side : {7, 5, 3, 1}) {
            bool taken = false;
            for (EspSurfaceNode* o = Walls; o; o = o->next)
                if (o->side == side) taken = true;
            if (!taken) {
                w->side = side;
                break;
            }
        }
    }
}

int EspConstructionFile::OppositeSide(int side) {
    switch (side) {
        case 1: return 5;
        case 3: return 7;
        case 5: return 1;
        case 7: return 3;
        default: return 0;
    }
}

int EspConstructionFile::NextSideClockwise(int side) {
    switch (side) {
        case 1: return 7;
        case 3: return 1;
        case 5: return 3;
        case 7: return 5;
        default: return 0;
    }
}

// Works for plan shape 8 only and relies on the layout code set by SetWallLayout. It returns the
// second wall, in list order, on the side belonging to that code; null when that side has fewer
// than two walls.
EspSurfaceNode* EspConstructionFile::SelectReferenceWall() const {
    if (PlanShape != 8) return nullptr;
    int wanted;
    switch (iWallLayoutCode) {
        case 5: wanted = 3; break;
        case 6: wanted = 1; break;
        case 7: wanted = 5; break;
        case 8: wanted = 7; break;
        default: return nullptr;
    }
    int seen = 0;
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (w->side == wanted && ++seen == 2) return w;
    return nullptr;
}

// Works out the layout code 5 to 8 from which sides hold two walls, looking only at category 2
// walls of level 0 or 1. Each side must have one or two such walls, otherwise the answer is 0. Six
// walls with two each on sides 1 and 3 give 5.
int EspConstructionFile::AdditionLayoutCode() const {
    // Walls per side (south, east, north, west) of the ground storey.
    int count[8] = {};
    for (EspSurfaceNode* w = Walls; w; w = w->next) {
        if (w->category != 2 || w->level > 1) continue;
        // Must come before the count: it keeps the side within the eight entries of the array, and
        // one wall without a proper side makes the layout undecidable.
        if (w->side != 1 && w->side != 3 && w->side != 5 && w->side != 7) return 0;
        ++count[w->side];
    }
    for (int side : {1, 3, 5, 7})
        if (count[side] < 1 || count[side] > 2) return 0;
    const bool s = count[1] == 2, e = count[3] == 2, n = count[5] == 2, w = count[7] == 2;
    // The two sides that meet at the free corner hold two walls each; the
    // south also in two (the main part's and the addition's) leaves the
    // north-east corner free.
    if (e && n && s && !w) return 7;
    // Past the three-sided case above, exactly two sides must be doubled. Two opposite sides, 1
    // with 5 or 3 with 7, match none of the pairs below and end in 0.
    if (s + e + n + w != 2) return 0;
    if (e && s) return 5;
    if (w && s) return 6;
    if (e && n) return 7;
    if (w && n) return 8;
    return 0;
}

void EspConstructionFile::SetWallSideById(int id, int side) {
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (w->id == id) w->side = side;
}

// Keeps the first wall and deletes the rest. The chain is cut first so that the remaining wall
// never points at a deleted one, and each next is read before its node goes.
void EspConstructionFile::ReleaseWallsAfterFirst() {
    if (!Walls) return;
    EspSurfaceNode* n = Walls->next;
    Walls->next = nullptr;
    while (n) {
        EspSurfaceNode* next = n->next;
        release(n);
        n = next;
    }
}

// ---- window openings and doors ---------------------------------------------

int EspConstructionFile::GetParentZone(int parentId, int basementId) const {
    if (parentId == basementId) return 2;
    EspSurfaceNode* w = FindWallById(parentId);
    return w ? w->zone : 0;
}

// The tests run from the special to the general: the basement gives -1, a house of at most one
// storey 1, an unknown wall 1, a wall facing another side 0. Only then does the wall's own level
// count; a wall with side 0 fits any side.
int EspConstructionFile::GetWallZone(int side, int parentId, int basementId) const {
    if (parentId == basementId) return -1;
    if (iStoreyCount <= 1) return 1;
    EspSurfaceNode* w = FindWallById(parentId);
    if (!w) return 1;
    if (w->side != 0 && w->side != side) return 0;
    return w->level;
}

int EspConstructionFile::GetWindowWallSide(int id) const { return FindSideById(id, WindowOpenings); }

// Replaces an opening with a fresh copy that has no list links and deletes the source. After
// success the pointer passed in is invalid and only the returned copy may be used. When memory
// runs out the result is null and the source stays where it was.
EspSurfaceNode* EspConstructionFile::TakeWindowOpening(EspSurfaceNode* o) {
    auto* copy = new (std::nothrow) EspSurfaceNode;
    if (!copy) return nullptr;
    copy->kind = o->kind;
    copy->category = o->category;
    copy->id = o->id;
    copy->parentId = o->parentId;
    copy->code = o->code;
    copy->name = o->name;
    copy->side = o->side;
    copy->height = o->height;
    copy->width = o->width;
    copy->length = o->length;
    copy->area = o->area;
    copy->rsi = o->rsi;
    copy->zone = o->zone;
    copy->windowCount = o->windowCount;
    copy->tilt = o->tilt;
    copy->curtain = o->curtain;
    copy->overhangWidth = o->overhangWidth;
    copy->shutterValue = o->shutterValue;
    copy->tiltValue = o->tiltValue;
    copy->sghc = o->sghc;
    copy->windowLevel = o->windowLevel;
    Adopt(copy);
    // Unlink the source from the unplaced list (when it is there) and let it go.
    bool listed = false;
    for (EspSurfaceNode* n = WindowOpenings; n; n = n->next)
        if (n == o) listed = true;
    if (listed) unlink(WindowOpenings, o);
    release(o);
    return copy;
}

// The first opening gives the wall its side and takes over the wall's zone; later ones are only
// chained behind it and change neither. On true the opening passed in has been deleted; on false
// it is untouched.
bool EspConstructionFile::AttachOpeningToWall(EspSurfaceNode* wall, EspSurfaceNode* opening) {
    if (!wall || !opening) return false;
    EspSurfaceNode* copy = TakeWindowOpening(opening);
    if (!copy) return false;
    if (wall->windows) {
        EspSurfaceNode* last = LastNode(wall->windows);
        last->next = copy;
        copy->prev = last;
        return true;
    }
    wall->windows = copy;
    wall->side = copy->side;
    // The shape test lets through plan shapes outside 2 to 8. With the first ceiling of type 4 or
    // 6, a wall on side 5 or 1 then gets word1 set to 5; since this follows the early return
    // above, it happens only with the wall's first opening.
    if (Ceilings && (Ceilings->ceilingType == 4 || Ceilings->ceilingType == 6) &&
        (PlanShape == 1 || PlanShape < 1 || PlanShape > 8) && (wall->side == 5 || wall->side == 1))
        wall->word1 = 5;
    copy->zone = wall->zone;
    return true;
}

// Same pattern as for walls: the first opening sets the door's side and receives its zone, later
// ones are only appended, and the source is deleted on success.
bool EspConstructionFile::AttachOpeningToDoor(EspSurfaceNode* door, EspSurfaceNode* opening) {
    if (!door || !opening) return false;
    EspSurfaceNode* copy = TakeWindowOpening(opening);
    if (!copy) return false;
    if (door->windows) {
        EspSurfaceNode* last = LastNode(door->windows);
        last->next = copy;
        copy->prev = last;
        return true;
    }
    door->windows = copy;
    door->side = copy->side;
    copy->zone = door->zone;
    return true;
}

// A matching wall takes the opening at once only when there are more than four exterior walls.
// With four or fewer the opening goes on to the door look-up and, failing that, to WindowOpenings
// to wait for a placing pass.
void EspConstructionFile::AttachWindow(EspSurfaceNode* opening, int basementId) {
    if (!opening) return;
    Adopt(opening);
    if (EspSurfaceNode* w = FindWallById(opening->parentId); w && ExteriorWallCount > 4) {
        AttachOpeningToWall(w, opening);
        return;
    }
    if (EspSurfaceNode* d = FindDoorById(opening->parentId)) {
        AttachOpeningToDoor(d, opening);
        return;
    }
    const bool hadOpenings = WindowOpenings != nullptr;
    AppendNode(WindowOpenings, opening);
    if (hadOpenings && opening->parentId == basementId) opening->zone = iBsmtZone();
}

// Two passes, so that the parent wall wins over a mere neighbour wherever it stands in the list.
// The first wants the parent id on the right level, with the same side or none yet; the second
// settles for the first wall of that side and level.
EspSurfaceNode* EspConstructionFile::FindWallForOpening(int parentId, int side, int level, EspSurfaceNode* first) {
    for (EspSurfaceNode* w = first; w; w = w->next)
        if (w->level == level && w->id == parentId && (w->side == side || w->side == 0)) return w;
    for (EspSurfaceNode* w = first; w; w = w->next)
        if (w->level == level && w->side == side) return w;
    return nullptr;
}

EspSurfaceNode* EspConstructionFile::FindBasementWall(int id, int side) const {
    for (EspSurfaceNode* w = BasementWalls; w; w = w->next)
        if (w->id == id && w->side == side) return w;
    return nullptr;
}
EspSurfaceNode* EspConstructionFile::FindWallBySide(int side) const {
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (w->side == side) return w;
    return nullptr;
}
EspSurfaceNode* EspConstructionFile::FindWallBySideAndLevel(int side, int level) const {
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (w->side == side && w->level == level) return w;
    return nullptr;
}
EspSurfaceNode* EspConstructionFile::FindBasementWallById(int id) const { return FindNodeById(id, BasementWalls); }
EspSurfaceNode* EspConstructionFile::FindParentWall(const EspSurfaceNode* node) const {
    return node ? FindWallById(node->parentId) : nullptr;
}
bool EspConstructionFile::HasOpeningWithParent(int parentId) const {
    return FindNodeByParent(WindowOpenings, parentId) != nullptr;
}

// The storey of an opening whose record stands on a wall record: the level
// that wall stands on.  An all-around record (one a storey) learns its
// storey only when the main zone's rings are laid, after its windows were
// read: its level then is the storey, so that a window of the second
// storey's record is never taken for one of the first storey's side.
static void take_parent_level(EspSurfaceNode* o, EspSurfaceNode* firstWall) {
    const EspSurfaceNode* parent = EspConstructionFile::FindNodeById(o->parentId, firstWall);
    // An opening that already has a level keeps it unless its parent is an all-around record. A
    // parent whose level is still 0 changes nothing.
    if (parent && parent->level != 0 && (o->windowLevel == 0 || parent->allAround)) o->windowLevel = parent->level;
}

// Goes through the waiting openings from last to first and tries ever looser matches. If two
// openings share a wall without windows, the later one is therefore attached first and sets the
// wall's side.
void EspConstructionFile::PlaceWindows(int ownerId, EspSurfaceNode* firstWall) {
    EspSurfaceNode* o = LastNode(WindowOpenings);
    while (o) {
        // Read before placing, because a successful attach deletes o and its links with it.
        EspSurfaceNode* before = o->prev;
        bool placed = false;
        take_parent_level(o, firstWall);
        // Doors are asked first, by parent id alone. Then come the parent wall or a wall of the
        // same side and level in the given list, a basement wall with both id and side, a main
        // wall by side and level, and last a main wall by side only.
        if (EspSurfaceNode* d = FindNodeById(o->parentId, Doors)) {
            placed = AttachOpeningToDoor(d, o);
        } else if (EspSurfaceNode* w = FindWallForOpening(o->parentId, o->side, o->windowLevel, firstWall)) {
            placed = AttachOpeningToWall(w, o);
        } else if (EspSurfaceNode* b = FindBasementWall(o->parentId, o->side)) {
            placed = AttachOpeningToWall(b, o);
        } else if (EspSurfaceNode* s = FindWallBySideAndLevel(o->side, o->windowLevel)) {
            placed = AttachOpeningToWall(s, o);
        } else if (o->parentId != ownerId) {
            // A wall of the side on another storey takes no window of a
            // storey of its own: it waits for its storey's ring.
            if (EspSurfaceNode* s2 = FindWallBySide(o->side);
                s2 && (o->windowLevel == 0 || s2->level == 0 || s2->level == o->windowLevel))
                placed = AttachOpeningToWall(s2, o);
        }
        // A window with no wall yet (a foundation's, before the foundation's
        // walls are laid) waits in the list for the pass that lays its
        // wall; the windows before it are placed all the same.
        (void)placed;
        o = before;
    }
}

// Moves the openings that match a basement wall by both id and side, and leaves the others in the
// list for another pass.
void EspConstructionFile::PlaceBasementWindows() {
    EspSurfaceNode* o = WindowOpenings;
    while (o) {
        if (EspSurfaceNode* b = FindBasementWall(o->parentId, o->side)) {
            if (AttachOpeningToWall(b, o)) {
                // The opening just placed no longer exists, so its next can't be followed and the
                // search begins again at the head. This ends because each restart follows the
                // removal of one opening.
                o = WindowOpenings;
                continue;
            }
        }
        o = o->next;
    }
}

// Moves waiting openings onto the walls from firstWall on. Side must agree, the zone must agree or
// be unset in the opening, and the parent must be the wall itself or the given parentId. With
// parentId shared by several walls, the first fitting wall in the list takes the opening.
void EspConstructionFile::DetachWindows(EspSurfaceNode* firstWall, int parentId) {
    for (EspSurfaceNode* w = firstWall; w; w = w->next) {
        EspSurfaceNode* o = WindowOpenings;
        while (o) {
            // Attaching deletes o, so the following opening has to be known beforehand.
            EspSurfaceNode* following = o->next;
            if ((w->zone == o->zone || o->zone == 0) && w->side == o->side &&
                (w->id == o->parentId || parentId == o->parentId))
                AttachOpeningToWall(w, o);
            o = following;
        }
    }
}

// Moves nothing: it only carries levels from walls to openings, and sides from openings to walls
// that have none. It has to run while the openings are still in WindowOpenings, as placed ones are
// not visited.
void EspConstructionFile::ResolveWindowWalls(EspSurfaceNode* firstWall) {
    for (EspSurfaceNode* o = WindowOpenings; o; o = o->next) {
        if (EspSurfaceNode* w = FindNodeById(o->parentId, firstWall)) {
            o->windowLevel = w->level;
            if (w->side == 0) w->side = o->side;
        } else if (EspSurfaceNode* b = FindBasementWall(o->parentId, o->side)) {
            o->windowLevel = b->level;
        } else if (EspSurfaceNode* d = FindNodeById(o->parentId, Doors)) {
            // A window in a door passes its side on twice, first to the door and then to a wall
            // without one, while the wall's level goes to both the window and the door.
            d->side = o->side;
            if (EspSurfaceNode* dw = FindNodeById(d->parentId, firstWall)) {
                o->windowLevel = dw->level;
                d->doorLevel = dw->level;
                if (dw->side == 0) dw->side = d->side;
            }
        }
    }
}

// Places a single opening. On true the opening has been replaced by a copy and the pointer is
// dead; on false the caller still has a valid one.
bool EspConstructionFile::PlaceWindow(EspSurfaceNode* o, EspSurfaceNode* firstWall) {
    if (!o) return false;
    take_parent_level(o, firstWall);
    if (EspSurfaceNode* d = FindNodeById(o->parentId, Doors)) return AttachOpeningToDoor(d, o);
    if (EspSurfaceNode* w = FindWallForOpening(o->parentId, o->side, o->windowLevel, firstWall))
        return AttachOpeningToWall(w, o);
    // Falls back to the parent wall whatever its level or side. The side is set here because
    // AttachOpeningToWall does so only with a wall's first opening, and this wall may already hold
    // some.
    if (EspSurfaceNode* w = FindNodeById(o->parentId, firstWall)) {
        if (w->side == 0) w->side = o->side;
        return AttachOpeningToWall(w, o);
    }
    if (EspSurfaceNode* b = FindBasementWall(o->parentId, o->side)) return AttachOpeningToWall(b, o);
    return false;
}

// The door must already be out of any other list: its next is cleared here without mending the old
// neighbours. AttachDoorsToWalls unlinks for that reason before it calls this.
void EspConstructionFile::LinkDoorToWall(EspSurfaceNode* wall, EspSurfaceNode* door) {
    if (!wall || !door) return;
    Adopt(door);
    door->next = nullptr;
    if (!wall->doors) {
        door->prev = nullptr;
        wall->doors = door;
        return;
    }
    EspSurfaceNode* last = LastNode(wall->doors);
    last->next = door;
    door->prev = last;
}

// The node must be in the list given as from, since unlink corrects only that head.
void EspConstructionFile::MoveNode(EspSurfaceNode*& from, EspSurfaceNode*& to, EspSurfaceNode* node) {
    if (!node) return;
    unlink(from, node);
    AppendNode(to, node);
}

void EspConstructionFile::AttachDoorToParentWall(EspSurfaceNode* door) {
    if (!door) return;
    if (EspSurfaceNode* w = FindWallById(door->parentId)) LinkDoorToWall(w, door);
}

// Empties Doors from the back, giving each door the level and side of its wall. A wall matching
// parent, side and level is preferred, then the parent on any level. With keepHead the first door
// stays in Doors, unattached.
void EspConstructionFile::AttachDoorsToWalls(EspSurfaceNode* firstWall, bool keepHead) {
    EspSurfaceNode* first = Doors;
    EspSurfaceNode* d = LastNode(Doors);
    while (d) {
        // Has to be saved first, since unlink clears prev and LinkDoorToWall sets it to a
        // neighbour in the wall's own door list.
        EspSurfaceNode* before = d->prev;
        EspSurfaceNode* w = FindWallForOpening(d->parentId, d->side, d->doorLevel, firstWall);
        if (!w) w = FindNodeById(d->parentId, firstWall);
        if (keepHead && d == first) break;
        unlink(Doors, d);
        if (w) {
            d->doorLevel = w->level;
            d->side = w->side;
            LinkDoorToWall(w, d);
        }
        // A door without a wall leaves the lists; the component still owns it.
        d = before;
    }
    if (!keepHead) Doors = nullptr;
}

// Moves an opening to the end of the waiting list, or adds it there when it is not in the list
// yet. The search comes first so that unlink runs only on a listed node.
void EspConstructionFile::RequeueOpening(EspSurfaceNode* opening) {
    if (!opening) return;
    bool listed = false;
    for (EspSurfaceNode* n = WindowOpenings; n; n = n->next)
        if (n == opening) listed = true;
    if (listed) unlink(WindowOpenings, opening);
    AppendNode(WindowOpenings, opening);
}

// Writes only openings already placed on the main walls, those in a wall's doors before its own.
// Openings still waiting and those on basement walls do not appear, and without a log file nothing
// is written.
void EspConstructionFile::DumpWindowData() const {
    std::FILE* f = EspLogFile();
    if (!f) return;
    std::fprintf(f, "=========Window data======\n");
    auto dump = [f](const EspSurfaceNode* o) {
        std::fprintf(f, "***( %d )***\n", o->windowCount);
        std::fprintf(f, "Window Tilt            = %d\n", o->tilt);
        std::fprintf(f, "Window Curtain         = %f\n", static_cast<double>(o->curtain));
        std::fprintf(f, "Window Over Hang Width = %d\n", static_cast<int>(o->overhangWidth));
        std::fprintf(f, "Window Shutter Value   = %d\n", static_cast<int>(o->shutterValue));
        std::fprintf(f, "Window Tilt Value      = %d\n", static_cast<int>(o->tiltValue));
        std::fprintf(f, "Window SGHC            = %d\n", static_cast<int>(o->sghc));
    };
    for (const EspSurfaceNode* w = Walls; w; w = w->next) {
        for (const EspSurfaceNode* d = w->doors; d; d = d->next)
            for (const EspSurfaceNode* o = d->windows; o; o = o->next) dump(o);
        for (const EspSurfaceNode* o = w->windows; o; o = o->next) dump(o);
    }
}

}  // namespace espr

namespace espr {

// ---- wall list surgery --------------------------------------------------------

namespace {
int kind_value_of(const EspSurfaceNode& w) { return w.connKind == 6 ? w.kindValue : w.companion; }
}  // namespace

// Adds two walls between main part and addition next to the n-th wall of the given side, then
// reorders the list. The three walls involved must exist: when the n-th is missing the call ends
// quietly, and when fewer than two follow it a message is posted. The walls have been renumbered
// by then in either case.
void EspConstructionFile::SplitAdditionWalls(int n, int side, float totalLength, EspSurfaceNode* referenceWall) {
    const int c = NumberWalls();
    EspSurfaceNode* W = nullptr;
    int seen = 0;
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (w->side == side && ++seen == n) {
            W = w;
            break;
        }
    if (!W) return;
    EspSurfaceNode* X = W->next;
    EspSurfaceNode* Y = X ? X->next : nullptr;
    if (!X || !Y) {
        // The relinking needs the two walls that follow; without them the
        // list is left as it is.
        EsprPost(33236, {std::to_string(n), std::to_string(side)});
        return;
    }
    const int zone = referenceWall ? referenceWall->zone : W->zone;
    // The new wall covers what the n-th wall leaves of the total: 12 less 7 gives 5. Its area then
    // uses the n-th wall's height.
    const float lengthA = totalLength - W->length;
    EspSurfaceNode* A = NewWall(W->parentId, W->id, W->code, 1, 2, side, W->level, W->word1, W->word2, W->height,
                                lengthA, W->height * lengthA, "main_addition", W->rsi, zone, W->wallExtra,
                                W->wallExtraReal, W->description, W->use1, W->use2, W->connKind, kind_value_of(*W));
    if (!A) return;
    // New numbers continue after the count taken at the start, so with six walls these are 7 and
    // 8, whatever places the two get in the list.
    A->number = c + 1;
    EspSurfaceNode* B = NewWall(A->parentId, ExteriorWallCount + 1, A->code, 1, 2, OppositeSide(side), A->level,
                                A->word1, A->word2, A->height, A->length, A->height * A->length, "addition_main", A->rsi,
                                zone, A->wallExtra, A->wallExtraReal, A->description, A->use1, A->use2, A->connKind,
                                kind_value_of(*A));
    if (!B) return;
    B->number = c + 2;
    // W, A, the walls after Y, B, X, Y.
    std::vector<EspSurfaceNode*> order;
    // The order is collected in full before any link changes, because these loops still walk the
    // old links. With walls 1 to 6 and wall 2 chosen, the result is 1, 2, A, 5, 6, B, 3, 4.
    for (EspSurfaceNode* w = Walls; w != W; w = w->next) order.push_back(w);
    order.push_back(W);
    order.push_back(A);
    for (EspSurfaceNode* w = Y->next; w; w = w->next) order.push_back(w);
    order.push_back(B);
    order.push_back(X);
    order.push_back(Y);
    // Both links of each wall are rewritten, so nothing of the old chain is left, and the head is
    // set from the same array.
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->prev = i ? order[i - 1] : nullptr;
        order[i]->next = i + 1 < order.size() ? order[i + 1] : nullptr;
    }
    Walls = order.front();
}

// Applies only to plan shape 8 with layout code 7, exactly three ceilings and at least nine walls.
// The walls are addressed by their place in the list, so the order must be settled before the
// call.
void EspConstructionFile::AdjustWallsForShape8(EspSurfaceNode*) {
    if (PlanShape != 8 || iWallLayoutCode != 7) return;
    int ceilings = 0;
    for (EspSurfaceNode* c = Ceilings; c; c = c->next) ++ceilings;
    if (ceilings != 3) return;
    EspSurfaceNode* W[9];
    int n = 0;
    for (EspSurfaceNode* w = Walls; w && n < 9; w = w->next) W[n++] = w;
    if (n < 9) return;
    const float H = W[0]->height, L = W[0]->length;
    // Goes on only when the first and third walls differ in height by 0.01 or more while the
    // second and fifth agree.
    if (!(std::fabs(W[0]->height - W[2]->height) >= 0.01f && std::fabs(W[1]->height - W[4]->height) < 0.01f)) return;
    if (H <= 0) return;
    // Areas stay the fixed quantity here and lengths follow from the first wall's height: an area
    // of 20 at height 2.5 gives 8. The test above keeps this from dividing by zero.
    const float b = W[1]->area / H;
    W[1]->length = b;
    W[1]->height = H;
    W[4]->length = b;
    W[4]->height = H;
    W[2]->height = H;
    W[2]->length = W[2]->area / H;
    W[3]->height = H;
    // The fourth wall takes the rest of the first wall's length: 12 less 7 leaves 5.
    W[3]->length = L - W[2]->length;
    W[5]->height = H;
    W[5]->length = L - W[2]->length;
    W[5]->area = W[5]->length * H;
    W[7]->length = L - W[2]->length;
    // Guards the division below. The walls before this point keep their new measures even when the
    // function stops here.
    if (W[7]->length == 0) return;
    const float h8 = W[7]->area / W[7]->length;
    // These four share the height found from the eighth wall: an area of 10 over a length of 5
    // gives 2.
    for (int i : {7, 6, 8, 5}) W[i]->height = h8;
    if (h8 != 0) W[6]->length = W[6]->area / h8;
    W[5]->length = L - W[2]->length;
}

// Takes a wall out of Walls and returns an unlinked copy with parent id 0, which carries the doors
// and windows along. The caller must link the copy itself, and should use it rather than the old
// pointer from then on.
EspSurfaceNode* EspConstructionFile::TakeWall(EspSurfaceNode* wall) {
    if (!wall) return nullptr;
    auto* t = new (std::nothrow) EspSurfaceNode;
    if (!t) return nullptr;
    t->kind = wall->kind;
    t->category = wall->category;
    t->id = wall->id;
    t->code = wall->code;
    t->name = wall->name;
    t->level = wall->level;
    t->side = wall->side;
    t->word1 = wall->word1;
    t->word2 = wall->word2;
    t->number = wall->number;
    t->height = wall->height;
    t->sourcePerimeter = wall->sourcePerimeter;
    t->length = wall->length;
    t->area = wall->area;
    t->rsi = wall->rsi;
    t->wallExtra = wall->wallExtra;
    t->wallExtraReal = wall->wallExtraReal;
    t->zone = wall->zone;
    t->levelHeight = wall->levelHeight;
    t->use1 = wall->use1;
    t->use2 = wall->use2;
    t->connKind = wall->connKind;
    t->companion = wall->companion;
    t->doors = wall->doors;
    t->windows = wall->windows;
    t->parentId = 0;
    Adopt(t);
    bool listed = false;
    for (EspSurfaceNode* w = Walls; w; w = w->next)
        if (w == wall) listed = true;
    if (listed) {
        // Asked before unlinking, because unlink moves the head on and the comparison would then
        // fail. Only a wall that was the head is deleted; one from further down stays owned,
        // outside the list.
        const bool first = wall == Walls;
        unlink(Walls, wall);
        // The doors and openings now belong to the copy.
        wall->doors = wall->windows = nullptr;
        if (first) release(wall);
    }
    return t;
}

EspSurfaceNode* EspConstructionFile::TakeWallBySide(int side) { return TakeWall(FindWallBySide(side)); }

// Finds which wall of the given level has one of the four lengths a to d, and turns its side into
// iWallLayoutCode. The first match in list order decides, and 0 means that no layout was
// recognised. SelectReferenceWall and AdjustWallsForShape8 read the code later.
void EspConstructionFile::SetWallLayout(int level, float a, float b, float c, float d) {
    auto matches = [](const EspSurfaceNode* w, float length) {
        // Lengths agree within 0.01, so 8.005 passes for 8.0 while 8.02 does not.
        return std::fabs(w->length - length) < 0.01f && w->category == 2;
    };
    auto on_level = [this, level](auto&& visit) {
        for (EspSurfaceNode* w = Walls; w; w = w->next)
            if (w->level == level && visit(w)) return w;
        // The cast is needed because a lambda's deduced return type must be the same in each
        // return, and a bare nullptr has a type of its own.
        return static_cast<EspSurfaceNode*>(nullptr);
    };
    switch (PlanShape) {
        case 2: {
            bool side7 = false;
            for (EspSurfaceNode* w = Walls; w; w = w->next)
                if (w->side == 7 && w->category == 2) side7 = true;
            iWallLayoutCode = 0;
            for (EspSurfaceNode* w = Walls; w; w = w->next) {
                if (w->level != level) continue;
                int code = 0;
                if (w->side == 5 && std::fabs(w->length - a) < 0.01f) code = 1;
                if (w->side == 3 && std::fabs(w->length - b) < 0.01f) code = 3;
                if (w->side == 1 && std::fabs(w->length - c) < 0.01f) code = 2;
                if (w->side == 7 && std::fabs(w->length - d) < 0.01f) code = 4;
                // A match counts only if some category 2 wall on any level stands on side 7;
                // without one the code stays 0.
                if (code && side7) {
                    iWallLayoutCode = code;
                    return;
                }
            }
            return;
        }
        case 3: {
            // Only the first wall of length d on this level is considered. It must be on side 7 or
            // 3, and it picks between the two codes of a pair: 7 or 8 beside a side 1 wall of
            // length c, 5 or 6 beside a side 5 wall of length a.
            EspSurfaceNode* dWall = on_level([&](EspSurfaceNode* w) { return matches(w, d); });
            if (on_level([&](EspSurfaceNode* w) { return w->side == 1 && matches(w, c); }) && dWall &&
                (dWall->side == 7 || dWall->side == 3))
                iWallLayoutCode = dWall->side == 7 ? 7 : 8;
            else if (on_level([&](EspSurfaceNode* w) { return w->side == 5 && matches(w, a); }) && dWall &&
                     (dWall->side == 7 || dWall->side == 3))
                iWallLayoutCode = dWall->side == 7 ? 5 : 6;
            else
                iWallLayoutCode = 0;
            return;
        }
        case 8: {
            iWallLayoutCode = 0;
            for (EspSurfaceNode* w = Walls; w; w = w->next) {
                if (w->level != level) continue;
                int code = 0;
                if (w->side == 5 && matches(w, a)) code = 5;
                else if (w->side == 3 && matches(w, b)) code = 6;
                else if (w->side == 1 && matches(w, c)) code = 8;
                else if (w->side == 7 && matches(w, d)) code = 7;
                if (code) {
                    iWallLayoutCode = code;
                    // Marks the wall that decided the layout, so that SumAreasByLayoutMatch can
                    // add up its area apart from the others.
                    w->layoutMatch = 1;
                    return;
                }
            }
            return;
        }
        default: iWallLayoutCode = 0; return;
    }
}

// ---- wall copies of the main zone ---------------------------------------------

EspSurfaceNode* EspGeometry::CopyWallNode(const EspSurfaceNode& wall) {
    auto* c = new (std::nothrow) EspSurfaceNode;
    if (!c) return nullptr;
    c->kind = 2;
    c->code = wall.code;
    c->name = wall.name;
    c->id = wall.id;
    c->height = wall.height;
    c->length = wall.length;
    c->area = wall.area;
    c->side = wall.side;
    c->rsi = wall.rsi;
    return c;
}

// Builds a separate list of wall copies for one entry of the zone table, whose index must be 0 to
// 4. The nodes of the list get that entry's zone. If memory runs out, the part built so far is
// returned.
EspSurfaceNode* EspGeometry::CopyWallList(EspConstructionFile& cf, EspSurfaceNode* firstWall, int i) {
    if (!firstWall || i < 0 || i >= 5) return nullptr;
    const int zone = iMainZoneTable()[static_cast<std::size_t>(i)];
    EspSurfaceNode* head = nullptr;
    EspSurfaceNode* tail = nullptr;
    auto append = [&](EspSurfaceNode* n) {
        n->zone = zone;
        n->next = nullptr;
        n->prev = tail;
        if (tail)
            tail->next = n;
        else
            head = n;
        tail = n;
    };
    for (EspSurfaceNode* w = firstWall; w; w = w->next) {
        EspSurfaceNode* copy = cf.Adopt(CopyWallNode(*w));
        if (!copy) return head;
        append(copy);
        if (w == firstWall) {
            // The first wall's openings and doors themselves follow its copy.
            std::vector<EspSurfaceNode*> linked;
            // The openings and doors are collected first because append overwrites next, which
            // would end these loops after one node. For a first wall with windows o1 and o2 and
            // door d1, the new list starts with its copy, o1, o2, d1, then the second wall's copy.
            for (EspSurfaceNode* o = w->windows; o; o = o->next) linked.push_back(o);
            for (EspSurfaceNode* d = w->doors; d; d = d->next) linked.push_back(d);
            for (EspSurfaceNode* n : linked) append(n);
        }
    }
    return head;
}

}  // namespace espr
