// Layout of the core's language files, shared by the reader in the core
// and the generator that builds them from the readable sources in data/.
//
// "<L>QORNDX8.DAT", the index (L = language letter, E or F): a binary
// stream of little-endian 4-byte words:
//   8 characters  "QORNDX8" followed by the language letter
//   version (1), record length (64), records in the text file,
//   number of texts, number of lists, number of alerts,
//   then per text, per list and per alert, each group sorted by number:
//   number, first record (1-based), record count.
// "<L>QORres8.DAT", the texts: direct-access records of 64 characters.
//   A text or an alert: its characters in consecutive records, blank-padded.
//   A list: a head record holding the item count right-aligned in columns
//   1-8, then one record per item.  A list of more than 23 items keeps 23
//   and puts the number of its continuation list in item 24 (count 24);
//   the continuation holds items 24 on as its items 1 on.
#pragma once
#include <cstdint>

namespace qor::langfile {

constexpr int kRecordLength = 64;      // also the width of a list item
constexpr int kVersion = 1;
constexpr int kHeaderWords = 6;        // after the 8-character magic
constexpr int kMaxTextRecords = 10;    // 640 characters
constexpr int kMaxAlertRecords = 16;   // 1024 characters
constexpr int kMaxOwnItems = 23;       // items kept in a list's own record
constexpr int kContinuationItem = 24;  // item that names the continuation
// Numbers the generator gives to continuation lists, and numbers the core
// gives to lists added at run time; the sources use numbers below both.
constexpr std::int32_t kFirstContinuationList = 30001;
constexpr std::int32_t kFirstAddedList = 20001;
constexpr std::int32_t kMaxSourceNumber = 19999;

inline const char* index_magic() { return "QORNDX8"; }  // + language letter

}  // namespace qor::langfile
