// Working values and line writers shared by the sections of page 2 of the
// calculation report.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "qor/blocks/unit_facts.h"
#include "qor/report.h"
#include "rt/fmtio.h"
#include "rt/types.h"

namespace qor::page2_detail {

// The working values every section of the page uses, rebuilt on each call.
struct Page {
    std::string pg = " ", lead = " ";
    bool metric = true;
    int iu = 1;
    std::string ul[33];
    std::string vfl = " ";
    rt::real4 flowtol = 0.12f;
    int ventrms = 0;
    rt::real4 mfac = 1.0f;
    // Heating capacities: W to kW (metric) or to Btu/h (imperial).
    rt::real4 wfac = unit_facts::kMilli<rt::real4>;
    std::string tmark = " ";
    // The words for the primary and secondary systems, as the lines write
    // them: at most 8 and 10 characters
    // of the fetched texts, empty when a text is empty.
    std::string pri, sec;
};

// One line: numbered text n as the format of the values.
void put(int n, std::initializer_list<rt::OutItem> items = {});
// The page's blank line: a record holding one space.
void blank_line();
// A text up to its used length (at least one character).
std::string used(std::string_view s);
// Item of a numbered list up to its used length; an item outside the list
// gives the first item.
std::string list_item(int list, int item);
// The same, leaving in item the number actually shown (1 when it was
// outside the list).
std::string list_item_fixed(int list, int& item);

// The space-heating half of the page: heat pump, furnace, boiler or
// combination system, radiant heating, supplementary heaters and further
// flues.
void space_heating(const Page& p);

}  // namespace qor::page2_detail
