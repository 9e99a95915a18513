// A drawing function that records every operation the plot package sends,
// with the values it finds in the exchange blocks during the call.
#pragma once
#include <string>
#include <vector>

#include "core_test.h"
#include "qor/blocks/host_fields.h"
#include "qor/blocks/plot.h"
#include "qor/plot.h"

namespace plottest {

struct Op {
    int op = 0, x = 0, y = 0;
    std::string text;
    bool operator==(const Op&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Op& p) {
    return o << "{" << p.op << "," << p.x << "," << p.y << (p.text.empty() ? "" : ",\"" + p.text + "\"") << "}";
}

inline std::vector<Op>& recorded() {
    static std::vector<Op> ops;
    return ops;
}

inline rt::int32 record(rt::int32 op) {
    Op o{op, qor::ASCIIT.ASCIIT(5), qor::ASCIIT.ASCIIT(6), {}};
    if (op == 7 || op == 9) o.text = std::string(qor::ASCIITC.MESAGE.view().substr(0, std::size_t(qor::ASCIIT.ASCIIT(7))));
    if (op == 1) {
        qor::ASCIIT.ASCIIT(3) = 10;
        qor::ASCIIT.ASCIIT(4) = 16;
    }
    recorded().push_back(o);
    return 0;
}

class PlotTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        qor::reset_plot();
        recorded().clear();
        qor::set_plot_proc(&record);
    }
    void TearDown() override {
        qor::set_plot_proc(nullptr);
        CoreTest::TearDown();
    }
    // Starts a plot and forgets the operations of the start.
    void start() {
        qor::INITT(120);
        recorded().clear();
    }
    static std::vector<Op> ops() { return recorded(); }
    static void clear() { recorded().clear(); }
    // Only the operations of the given codes.
    static std::vector<Op> only(std::initializer_list<int> codes) {
        std::vector<Op> v;
        for (const Op& o : recorded())
            for (int c : codes)
                if (o.op == c) v.push_back(o);
        return v;
    }
};

}  // namespace plottest
