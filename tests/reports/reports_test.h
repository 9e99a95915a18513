// Shared helpers of the report generator tests: probe templates whose
// blocks print every key as "key=value|" behind a block marker, so a test
// reads what a generator filled from the page it writes.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core_test.h"
#include "qor/blocks/all.h"
#include "reports/house_reports.h"
#include "rt/paths.h"
#include "zudovedad/HTMLReport.h"

namespace reporttest {

struct ProbeBlock {
    ProbeBlock(std::string n, std::vector<std::string> k, std::vector<std::string> t = {})
        : name(std::move(n)), keys(std::move(k)), tables(std::move(t)) {}
    std::string name;
    std::vector<std::string> keys;
    std::vector<std::string> tables;  // each with rows Header, Body, Footer
};

inline std::string probe_text(const std::vector<ProbeBlock>& blocks) {
    std::string t = "<!--TemplateBlock:Header-->[[HEADER]]<!--EndTemplateBlock-->\n"
                    "<!--TemplateBlock:Footer-->[[FOOTER]]<!--EndTemplateBlock-->\n";
    for (const auto& b : blocks) {
        t += "<!--TemplateBlock:" + b.name + "-->[[B:" + b.name + "]]";
        for (const auto& k : b.keys) t += k + "=[:" + k + ":]|";
        for (const auto& tab : b.tables) {
            t += "<!--Table:" + tab + "-->";
            t += "<!--TableRow:Header-->{H Ch3a=[:Ch3a:]|Ch3=[:Ch3:]|ENUN=[:ENUN:]|KWH=[:KWH:]}<!--EndTableRow-->";
            t += "<!--TableRow:Body-->{R ";
            for (int i = 0; i < 9; ++i) t += "[:c" + std::to_string(i) + ":]|";
            t += "}<!--EndTableRow-->";
            t += "<!--TableRow:Footer-->{F [:f0:]|[:f1:]|}<!--EndTableRow-->";
            t += "<!--EndTable-->";
        }
        t += "<!--EndTemplateBlock-->\n";
    }
    return t;
}

// Selects a probe template into the report.
inline void select_probe(CHTMLReport& r, const coretest::fs::path& dir, const std::vector<ProbeBlock>& blocks) {
    const auto path = dir / "probe.htm";
    coretest::write_file(path, probe_text(blocks));
    ASSERT_EQ(r.SelectTemplate(path.c_str(), -1), 1);
}

// The names of the blocks of a written page, in order.
inline std::vector<std::string> blocks_of(const std::string& html) {
    std::vector<std::string> out;
    for (std::size_t p = html.find("[[B:"); p != std::string::npos; p = html.find("[[B:", p + 1))
        out.push_back(html.substr(p + 4, html.find("]]", p) - p - 4));
    return out;
}

// The table rows of a page ("{R a|b|...}" with the row kind's letter).
inline std::vector<std::string> rows_of(const std::string& html, char kind) {
    std::vector<std::string> out;
    const std::string open = std::string("{") + kind + " ";
    for (std::size_t p = html.find(open); p != std::string::npos; p = html.find(open, p + 1))
        out.push_back(html.substr(p + 3, html.find('}', p) - p - 3));
    return out;
}

// The value a key took in the n-th block of that name (first when n = 0).
inline std::string value_in(const std::string& html, const std::string& block, const std::string& key, int n = 0) {
    std::size_t p = 0;
    for (int i = 0; i <= n; ++i) {
        p = html.find("[[B:" + block + "]]", i == 0 ? 0 : p + 1);
        if (p == std::string::npos) return "<no block>";
    }
    const std::size_t end = html.find("[[B:", p + 1);
    const std::string needle = "]]" ;
    std::size_t k = html.find(key + "=", p);
    while (k != std::string::npos && k < end && !(html[k - 1] == '|' || html[k - 1] == ']')) k = html.find(key + "=", k + 1);
    if (k == std::string::npos || k >= end) return "<no key>";
    const std::size_t v = k + key.size() + 1;
    return html.substr(v, html.find('|', v) - v);
}

// A report test in a folder of its own: the folder is the reports folder
// of the data folder and the home folder; metric, English.
class ReportFolderTest : public coretest::CoreTest {
protected:
    std::unique_ptr<coretest::TempDir> dir;
    void SetUp() override {
        CoreTest::SetUp();
        dir = std::make_unique<coretest::TempDir>();
        qor::FILNAM.HFILES(7) = rt::to_stored_path(dir->path.string());
        qor::FILNAM.HOMEDIR = rt::to_stored_path(dir->path.string());
        qor::DEVICE.IODFLT(4) = 1;
        qor::DEVICE.IODFLT(6) = 0;
    }
};

// A report test in a folder of its own with no report-text library, that
// writes export files of the keys it names.
class ExportFolderTest : public ReportFolderTest {
protected:
    void SetUp() override {
        ReportFolderTest::SetUp();
        set_report_text_file((dir->path / "none.rpl").string());
    }
    void TearDown() override {
        set_report_text_file("");
        ReportFolderTest::TearDown();
    }
    // An export file of these keys and values; its path.
    std::string export_map(const std::string& name, const std::vector<std::pair<std::string, std::string>>& kv) {
        std::string k, v;
        for (std::size_t i = 0; i < kv.size(); ++i) {
            k += (i == 0 ? "" : "\t") + kv[i].first;
            v += (i == 0 ? "" : "\t") + kv[i].second;
        }
        coretest::write_file(dir->path / name, k + "\n" + v + "\n");
        return (dir->path / name).string();
    }
};

}  // namespace reporttest
