// The core's text report file: the stand-alone report driver that opens
// and closes it (RPTDRV) and the page heading (NEWPG).
//
// The report is one text file in the data folder ("Browse.Rpt", or
// "Upgrade.Rpt" / "ECRefrnc.Rpt" under the report-file switch), written on
// the report unit LO (DEVICE).  Column 1 of every line is a marker column:
// "p" begins a block, "s" a section heading, blank an ordinary line.
#pragma once
#include <string>
#include <string_view>

#include "rt/ftext.h"
#include "rt/types.h"

namespace qor {

// kind 1 opens the report file (NAME's file part, without its extension,
// becomes the report name of the heading) and writes the first heading;
// kind 2 closes it and, for the main program's viewer or a house-wizard
// run, re-reads it to record its marker lines in PAGBRK (and, in a
// house-wizard run, writes a copy without the marker column, extension
// "Txt").  status 1 when the last open succeeded, else 0.  Other kinds do
// nothing.
void RPTDRV(const rt::int32& kind, rt::TextRef name, rt::int32& status);

// Starts a new page when the current one is full (LINCNT > LINMAX): the
// heading line with the report name, or with the program, date, time and
// page number in a house-wizard run.
void NEWPG();

// The text report of one house calculation, written on the open report
// unit: chooses the page-control letter and the report switches of the
// report kind RPTKND, writes the three pages (or, for kind 3, a brief
// summary on LO, or on `unitb` when the report is not for the main
// program) and the closing lines, and restores the switches.
void REPTHC(const rt::int32& unitb);

// Native path of the report file of the last open ("" before any).
std::string report_file_path();
// The system's reason the report last closed, written whole, could not be
// read back for its pages (a disk error; told when it happened), 0 when it
// was read or was never made.
int report_read_back_error();
// The report is written to a unique temporary: this closes the report unit
// when it is still open and renames what was written over the report file
// (done by the report's close; callers that end a report call it instead
// of closing the report unit).  False when the file could not be replaced
// or a write to it failed (a full disk): the temporary is removed, the
// previous report stays, and the failure is told (FILE_PROBLEM).
bool settle_report_file();
// A file made from the next report (its readable copy, native path): it is
// removed just before that report replaces the previous one, so that a run
// stopped in between never leaves a report and a copy of different runs.
// For the next report only; "" for none.
void set_report_companion(const std::string& native);

// A text for the report file, which is UTF-8: a text that is already UTF-8
// stays as it is; any other is taken as Windows-1252 (the weather
// directory's station and region names, names of older house files) and
// converted.
std::string report_utf8(std::string_view text);

// Length of the UTF-8 sequence that starts at text[i], 0 when none starts
// there (a cut or broken sequence); whether a whole text is UTF-8.
std::size_t utf8_sequence(std::string_view text, std::size_t i);
bool valid_utf8(std::string_view text);
// The first n characters of a text, blank-padded to n characters: a field
// of n columns, as the format engine counts them (an accented letter is one
// column, however many bytes it takes).
std::string cut_utf8(std::string_view text, std::size_t n);
// The characters of a text (a byte of no UTF-8 sequence counts as one).
std::size_t utf8_length(std::string_view text);

// Forget the values the driver keeps between calls (tests).
void reset_report_driver();

}  // namespace qor
