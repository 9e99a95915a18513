// Pages that are only looked at change nothing: for each bundled house a
// copy opened and saved with nothing clicked, and a copy whose every tree
// item is clicked (with every tab of its page) before it is saved; the two
// files are the same bytes.  And a favourite code picked on a page is
// saved in a form `ruvovar --calculate` reads.
#include "qt_test_common.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "model/house_object_list.h"
#include "program_fixture.h"

namespace {

using namespace program_test;

std::vector<std::uint8_t> bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The house tree's items in order, all of them open (a closed item's
// children are shown once it is opened).
std::vector<QTreeWidgetItem*> all_items(QTreeWidget* tree) {
    tree->expandAll();
    qthost::refresh_all();
    QApplication::processEvents();
    std::vector<QTreeWidgetItem*> out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) out.push_back(*it);
    return out;
}

// The first lines where two `ruvovar` outputs differ (for the reader of a
// failure).
std::string first_differences(const std::string& a, const std::string& b) {
    auto lines = [](const std::string& t) {
        std::vector<std::string> v;
        std::istringstream in(t);
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    };
    const std::vector<std::string> x = lines(a), y = lines(b);
    std::string out;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(x.size(), y.size()) && shown < 12; ++i) {
        const std::string l = i < x.size() ? x[i] : std::string(), m = i < y.size() ? y[i] : std::string();
        if (l != m) out += "  - " + l + "\n  + " + m + "\n", ++shown;
    }
    return out;
}

// The components two house files hold differently (read in-process, for
// the reader of a failure): their names, or what else differs.
std::string differing_components(const fs::path& a, const fs::path& b) {
    CHouseDoc x, y;
    if (!x.LoadHouseFile(a.string()) || !y.LoadHouseFile(b.string())) return "(a file cannot be read)";
    auto bytes = [](CHouseObject* o) {
        CArchive ar;
        o->Serialize(ar);
        return ar.GetBuffer();
    };
    CHouseObjectList &l = x.GetObjectList(), &m = y.GetObjectList();
    if (l.GetSize() != m.GetSize()) return "component counts differ";
    std::string out;
    for (int i = 0; i < l.GetSize(); ++i) {
        if (l.GetAt(i)->m_id != m.GetAt(i)->m_id) return "the components' order differs at " + std::to_string(i);
        if (bytes(l.GetAt(i)) != bytes(m.GetAt(i))) out += std::string(l.GetAt(i)->m_name) + "; ";
    }
    if (!out.empty()) return out;
    if (x.m_weatherPath != y.m_weatherPath || x.m_fuelCostPath != y.m_fuelCostPath ||
        x.m_economicsPath != y.m_economicsPath)
        return "the library paths: " + std::string(x.m_weatherPath) + " " + std::string(x.m_fuelCostPath) + " " +
               std::string(x.m_economicsPath) + " / " + std::string(y.m_weatherPath) + " " +
               std::string(y.m_fuelCostPath) + " " + std::string(y.m_economicsPath);
    if (x.GetCodeList()->GetSize() != y.GetCodeList()->GetSize())
        return "the codes: " + std::to_string(x.GetCodeList()->GetSize()) + " / " +
               std::to_string(y.GetCodeList()->GetSize());
    return "the components, codes and libraries are the same (a counter or the upgrades differ)";
}


struct Bundled {
    const char* name;  // the file of the data folder
    bool convert;      // a house data file, made a house file first
};

struct PagesShown : Program, ::testing::WithParamInterface<Bundled> {
    // The house to open: the bundled one, or its conversion in the work
    // folder.
    fs::path source() {
        const Bundled b = GetParam();
        if (!b.convert) return fs::path(RUVOVAR_DATA) / b.name;
        return converted_house(b.name);
    }
    std::function<void(const std::string&)> after_tab;
    // Every tab of the editor in front clicked, those that come with a
    // tab too (a page holding tabs of its own).
    void click_every_tab(const std::string& where) {
        click_each_tab(mw, [&](QTabBar* bar, int i) {
            if (after_tab) after_tab(bar->tabText(i).toStdString());
            if (QWidget* m = QApplication::activeModalWidget())
                ADD_FAILURE() << where << ": a tab opened " << m->windowTitle().toStdString();
        });
    }
};

// Each item of the house tree clicked and every tab of its page, nothing
// typed: the house is not marked changed and the saved file is the bytes
// of the copy saved with nothing clicked, which are those the house model
// writes of the file read (so `ruvovar --calculate` gives them all the same
// figures; the command line is run on them only when they differ, to say
// how).
TEST_P(PagesShown, VisitingEveryPageWritesNothing) {
    host::ScopedScript boxes;
    const fs::path from = source();
    ASSERT_TRUE(fs::exists(from)) << from;
    const fs::path plain = root / "user" / "Plain.hse", visited = root / "user" / "Visited.hse";
    fs::copy_file(from, plain);
    fs::copy_file(from, visited);

    ASSERT_NO_FATAL_FAILURE(open(plain));
    ASSERT_NO_FATAL_FAILURE(save_and_close());
    // Opened and saved, the file is what the house model itself makes of
    // the file read (its entry date, its components' order ...).
    CHouseDoc model;
    ASSERT_TRUE(model.LoadHouseFile(from.string()));
    EXPECT_TRUE(bytes_of(plain) == model.StoreBytes())
        << "opened and saved, the file changed: " << differing_components(from, plain);

    ASSERT_NO_FATAL_FAILURE(open(visited));
    QTreeWidget* tree = house_tree(mw);
    const std::size_t count = all_items(tree).size();
    std::vector<std::string> names;
    std::string marked, changes;
    auto held = component_bytes(active_house());
    for (std::size_t n = 0; n < count; ++n) {
        tree = house_tree(mw);
        ASSERT_NE(tree, nullptr);
        const std::vector<QTreeWidgetItem*> items = all_items(tree);
        ASSERT_EQ(items.size(), count) << "the tree changed at item " << n;
        const std::string name = items[n]->text(0).toStdString();
        names.push_back(name);
        click_item(tree, items[n]);
        {
            const auto now = component_bytes(active_house());
            for (const auto& [component, bytes] : now)
                if (held[component] != bytes) changes += name + " (clicked) changed " + component + "; ";
            held = now;
        }
        after_tab = [&](const std::string& tab) {
            const auto now = component_bytes(active_house());
            for (const auto& [component, bytes] : now)
                if (held[component] != bytes) changes += name + " (tab " + tab + ") changed " + component + "; ";
            held = now;
        };
        qthost::refresh_all();
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << name << " opened a window";
        click_every_tab(name);
        if (marked.empty() && active_house()->IsModified()) marked = name;
        for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << name << ": a box came: " << m.text;
        boxes.h.shown.clear();
        // (Which page changed which component, for the reader of a failure.)
        const auto now = component_bytes(active_house());
        for (const auto& [component, bytes] : now)
            if (held[component] != bytes) changes += name + " changed " + component + "; ";
        held = now;
    }
    EXPECT_EQ(marked, "") << "a page shown marked the house changed";
    EXPECT_GE(names.size(), 8u);
    ASSERT_NO_FATAL_FAILURE(save_and_close());
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;

    if (bytes_of(visited) != bytes_of(plain)) {
        std::string items;
        for (const std::string& n : names) items += n + "; ";
        const std::string user = (root / "cli").string();
        const std::string a = run_cli(user, {"--calculate", QString::fromStdString(plain.string())});
        const std::string b = run_cli(user, {"--calculate", QString::fromStdString(visited.string())});
        ADD_FAILURE() << "the pages shown changed the saved file (items " << items << ")\n"
                      << changes << "\nchanged: "
                      << differing_components(plain, visited) << "\n"
                      << first_differences(a, b);
    }
}

INSTANTIATE_TEST_SUITE_P(BundledHouses, PagesShown,
                         ::testing::Values(Bundled{"Reference.hse", false}, Bundled{"TwoUnit.hse", false},
                                           Bundled{"House1.Hdf", true}, Bundled{"OldBrick.Hdf", true},
                                           Bundled{"RptTest.Hdf", true}, Bundled{"Crawl1v.Hdf", true}),
                         [](const ::testing::TestParamInfo<Bundled>& i) {
                             return fs::path(i.param.name).stem().string();
                         });

// A copy of the reference house opened with Ctrl+O, an item of its tree
// chosen by a click.
struct ReferenceCopy : Program {
    std::string house;
    void open_copy(const char* name, const QString& item) {
        house = (root / "user" / name).string();
        fs::copy_file(RUVOVAR_DATA "/Reference.hse", house);
        key_with_file(Qt::Key_O, house);
        choose_item(mw, item);
    }
};

using FavouriteCode = ReferenceCopy;

// The attic ceiling's code list: its favourite ATTIC picked with the mouse
// and the house saved; `ruvovar --calculate` of the file gives the figures
// the desktop's own calculation reads, not a code it cannot take.
TEST_F(FavouriteCode, AFavouritePickedIsCalculatedByTheCommandLine) {
    host::ScopedScript boxes;
    ASSERT_NO_FATAL_FAILURE(open_copy("Favourite.hse", QStringLiteral("Attic ceiling")));
    QComboBox* combo = nullptr;
    int at = -1;
    for (QComboBox* c : mw->mdiArea()->activeSubWindow()->findChildren<QComboBox*>()) {
        auto* list = c->isVisible() ? dynamic_cast<app::CPopupList*>(qthost::WindowWidget::controlOf(c)) : nullptr;
        for (int i = 0; list && i < c->count(); ++i)
            if (static_cast<int>(list->GetItemData(i)) == app::CPopupList::kFavourite &&
                list->GetLBText(i) == "ATTIC")
                combo = c, at = i;
    }
    ASSERT_NE(combo, nullptr) << "no favourite ATTIC in the ceiling's lists";
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(wait_for([view] { return view->isVisible(); }));
    view->setCurrentIndex(view->model()->index(at, 0));
    QTest::keyClick(view, Qt::Key_Return);
    qthost::refresh_all();
    ASSERT_EQ(combo->currentText(), QStringLiteral("ATTIC"));
    key(Qt::Key_S);
    // The desktop's calculation of the house, then the command line's of
    // the file: the same natural gas.
    app::CPrecheckDlg::Reset();
    const double desktop = number(calculate());
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(RUVOVAR_CLI, {"--data", RUVOVAR_DATA, "--user-data", QString::fromStdString((root / "cli").string()),
                          "--calculate", QString::fromStdString(house)});
    ASSERT_TRUE(p.waitForFinished(120000));
    const std::string out = p.readAll().toStdString();
    EXPECT_EQ(p.exitCode(), 0) << out;
    EXPECT_EQ(out.find("does not begin"), std::string::npos) << out;
    EXPECT_GT(desktop, 0);
    EXPECT_NEAR(figure(out, R"(Natural gas\s+([0-9.]+))"), desktop, 0.5) << out;
}

using Characteristics = ReferenceCopy;

// The house's Characteristics tab names the stored colours and soil as the
// reports do (the calculation's own lists, a roof without a colour code as
// the light grey the calculation takes for it); another field changed there
// keeps the stored codes; a colour picked there is the one `ruvovar
// --report` names, with the absorptance of its list item ("Black
// 0.95": 0.950).
TEST_F(Characteristics, ColoursAndSoilAreTheCalculationsOwnLists) {
    host::ScopedScript boxes;
    ASSERT_NO_FATAL_FAILURE(open_copy("Colours.hse", QStringLiteral("House")));
    const auto tabs = editor_tabs(mw);
    const auto tab = std::find_if(tabs.begin(), tabs.end(), [](const std::pair<QTabBar*, int>& t) {
        return t.first->tabText(t.second).remove(QLatin1Char('&')) == QStringLiteral("Characteristics");
    });
    ASSERT_NE(tab, tabs.end()) << "no Characteristics tab";
    click_tab(tab->first, tab->second);
    QWidget* sub = mw->mdiArea()->activeSubWindow();
    auto shown = [sub](unsigned id) {
        auto* c = visible<QComboBox>(sub, id);
        return c ? c->currentText().toStdString() : std::string("(none)");
    };
    auto value = [sub](unsigned id) {
        auto* e = visible<QLineEdit>(sub, id);
        return e ? e->text().toStdString() : std::string("(none)");
    };
    // The reference house holds wall colour 10 and soil 2, and roof colour
    // 0, none of the list's: the calculation's check takes item 4 for it,
    // and the reports name "Light grey" and its 0.45.
    EXPECT_EQ(shown(1038), "Typical");
    EXPECT_EQ(value(1039), "0.40");
    EXPECT_EQ(shown(1041), "Light grey");
    EXPECT_EQ(value(1042), "0.45");
    EXPECT_EQ(shown(1040), "Normal conductivity: clay or loam");
    // (A picture of the tab for the reader of the run: RUVOVAR_SHOTS names
    // the folder.)
    if (const char* shots = std::getenv("RUVOVAR_SHOTS"))
        sub->grab().save(QString::fromStdString(std::string(shots) + "/characteristics.png"));
    // The thermal mass changed: the page saves, the colours' codes and
    // absorptances stay as stored.
    CHouseData* record = nullptr;
    CHouseObjectList& list = active_house()->GetObjectList();
    for (int i = 0; i < list.GetSize() && !record; ++i) record = list.GetAt(i)->GetDataAs<CHouseData>();
    ASSERT_NE(record, nullptr);
    const CHouseData stored = *record;
    ASSERT_EQ(stored.m_roofColour, 0);
    ASSERT_NO_FATAL_FAILURE(choose_key(sub, 1034, stored.m_thermalMass == 2 ? 3 : 2));
    EXPECT_NE(record->m_thermalMass, stored.m_thermalMass) << "the page did not save";
    EXPECT_EQ(record->m_roofColour, 0);
    EXPECT_EQ(record->m_atticInsulation5, stored.m_atticInsulation5);
    EXPECT_EQ(record->m_wallColour, stored.m_wallColour);
    EXPECT_EQ(record->m_insulationA, stored.m_insulationA);
    EXPECT_EQ(shown(1041), "Light grey");
    // The user's own value picked, then light grey again: the record holds
    // what the list shows.
    ASSERT_NO_FATAL_FAILURE(choose_key(sub, 1041, 1));
    EXPECT_EQ(record->m_roofColour, 1);
    ASSERT_NO_FATAL_FAILURE(choose_key(sub, 1041, 4));
    EXPECT_EQ(record->m_roofColour, 4);
    ASSERT_NO_FATAL_FAILURE(choose_key(sub, 1041, 9));
    EXPECT_EQ(shown(1041), "Black");
    EXPECT_DOUBLE_EQ(QString::fromStdString(value(1042)).toDouble(), 0.95);
    key(Qt::Key_S);
    const std::string report = (root / "cli" / "report.txt").string();
    run_cli((root / "cli").string(), {"--calculate", QString::fromStdString(house), "--report", QString::fromStdString(report)});
    std::ifstream in(report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Wall colour: Typical         0.40 (absorptance 0.400)   Roof colour: Black           0.95 "
                        "(absorptance 0.950)"),
              std::string::npos)
        << text.substr(0, 2000);
    EXPECT_NE(text.find("Soil: Normal conductivity: clay or loam"), std::string::npos);
}

// The user's own wall colour with an absorptance typed on the
// Characteristics tab: `ruvovar --report` of the file saved gives the
// absorptance typed, the one the calculation took (not the new house's
// 0.4).
TEST_F(Characteristics, AWallAbsorptanceTypedIsTheOneCalculated) {
    host::ScopedScript boxes;
    ASSERT_NO_FATAL_FAILURE(open_copy("Absorptance.hse", QStringLiteral("House")));
    bool shown = false;
    for (auto [bar, i] : editor_tabs(mw))
        if (bar->tabText(i).remove(QLatin1Char('&')) == QStringLiteral("Characteristics")) click_tab(bar, i), shown = true;
    ASSERT_TRUE(shown) << "no Characteristics tab";
    QWidget* sub = mw->mdiArea()->activeSubWindow();
    ASSERT_NO_FATAL_FAILURE(choose_key(sub, 1038, 1));
    type_into(sub, 1039, QStringLiteral("0.90"));
    key(Qt::Key_S);
    ASSERT_TRUE(wait_for([this] { return !active_house()->IsModified(); })) << "not saved";
    const std::string report = (root / "cli" / "report.txt").string();
    run_cli((root / "cli").string(), {"--calculate", QString::fromStdString(house), "--report", QString::fromStdString(report)});
    std::ifstream in(report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Wall colour: User specified (absorptance 0.900)"), std::string::npos)
        << text.substr(0, 2000);
    for (const host::Message& m : boxes.h.shown) ADD_FAILURE() << "a box came: " << m.text;
}

}  // namespace
