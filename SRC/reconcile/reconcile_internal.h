// Shared pieces of the reconciliation's source files.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "qor/reconcile.h"
#include "rt/fmtio.h"

namespace qor::recon {

// Records of a text held in memory, line by line (a CR before the line
// end is dropped).
struct LineSource : rt::RecordSource {
    explicit LineSource(std::string t) : text(std::move(t)) {}
    bool next(std::string& record) override;
    std::string text;
    std::size_t at = 0;
};

void reset_dates();
void reset_plots();

// Numbered text n as the layout of the items: the line(s) it makes.
std::string layout(rt::int32 n, std::initializer_list<rt::OutItem> items);
// Item `item` of numbered list `list`, trailing blanks cut (at most 64).
std::string list_item(rt::int32 list, rt::int32 item);

// The listings of a run, each written whole into the data folder through a
// temporary file renamed over it.
enum Listing { kMeterDoc, kMeterFitDoc, kCmeterDoc, kImeterDoc, kMeterRpt, kListings };
void listing_begin(Listing l);
void listing_line(Listing l, const std::string& line);
void listing_flush(Listing l);
void reset_listings();

}  // namespace qor::recon
