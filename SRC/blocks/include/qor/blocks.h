// Every data block of the core, and the reset of them all.
#pragma once
#include "qor/blocks/all.h"

namespace qor {
// Sets every block to zeros and blanks (then the constant tables are
// filled again), as at load time before start-up.  Used by tests.
void reset_all_blocks();
// Clears the blocks that describe one house and its results (numbers to
// zero, texts to blanks; the load-time tables of SUMMR1 as at load).  The
// weather, parameter sets and run control are not touched.  The entries of
// the room blocks are cleared up to the largest entry count of any room
// (or the extent kept since the last clearing): entries past the counts
// hold nothing; so are the foundations' detail lines, up to the largest
// detail count of any foundation (or the extent kept).
void clear_house_description();
// A step about to set a foundation's detail count (IFNDDET) calls this
// first: the next clearing then reaches the lines a lower count leaves.
void keep_foundation_detail_extent();
// A step about to lower a room's entry count (INTRIES) without clearing the
// entries it drops calls this first: the next clearing then reaches them.
void keep_room_entry_extent();
// The entries of the room blocks that can hold anything: in each room, its
// largest entry count or the extent kept for it since the last clearing,
// whichever is larger; entries past it hold zeros and blanks.  The largest
// of the rooms' extents.
int room_entry_extent_in_use();
// Sets the rooms' component and window loads (RAGHTR, RWNDHTR) to zero up
// to each room's extent: past it they hold zeros already.
void clear_room_entry_loads();
}  // namespace qor
