// The economics document (".eda"): the inputs of the core's life-cycle
// comparison of two houses.  The file is the core's own: the document
// copies its one record to the core's economics blocks and has the core
// read, write, check, calculate and report them.
#pragma once
#include <cstdint>
#include <string>

#include "classlib/cstring.h"
#include "records/library_doc.h"

class CEconDataData {
public:
    struct Item {
        float amount = 0;
        std::int16_t years = 1;
        float value = 0;
    };
    float fuelEscalationRate = 0, inflationRate = 0, mortgageRate = 0;
    std::int16_t amortizationYears = 0, mortgageTermYears = 0;
    float savingsRate = 0, taxRate = 0;
    CString houseName[2];
    float houseCost[2][5] = {};
    Item item[2][2];
    // The houses that take part in the analysis (the file's flags; a new
    // document takes both).
    bool houseIn[2] = {true, true};
    float maxInput0 = 0;
    std::int16_t maxInput1 = 1;
    float maxInput2 = 0;
    std::int16_t maxInput3 = 1;
};

class CEconDataDoc : public CLibraryDocument {
public:
    static constexpr float kVersion = 1.0f;
    // The core's name fields hold 30 characters.
    static constexpr std::size_t kNameWidth = 30;
    enum : unsigned { ID_CHECK_INPUTS = 29791, ID_ECONOMICS_REPORT = 29796 };

    CEconDataDoc();
    // The file is the core's: nothing of the document is archived.
    void Serialize(CArchive&) override {}
    void DeleteContents() override { record = CEconDataData(); }
    void SetModifiedFlag(bool modified = true) override;

    // A new document takes the core's reset values, the year fields at 1.
    bool OnNewDocument() override;
    // The core reads the file; false (reported) when it could not.
    bool OnOpenDocument(const std::string& path) override;
    // The core writes the file through a temporary file; false (reported)
    // when it could not, and never over a file that could not be read.
    bool OnSaveDocument(const std::string& path) override;

    void CopyToCore() const;
    void CopyFromCore();
    void ResetFromCore();
    // Applies the open pages, copies to the core and checks the inputs:
    // message 5448 (a second amount above the first) or 5449 (an item
    // period beyond the amortisation period) and false.
    bool CheckInputs();
    void OnCheckInputs();
    // The one analysis of the document's inputs that every report of an
    // economics file reads (the command line's reports and this window's):
    // the inputs checked, then the core's calculation of the houses that
    // take part in it.  True when it gave its results; false with the reason
    // told once (the check's message or the core's).
    bool Analyse();
    // The analysis, then the HTML report
    // ("EconReport.htm" in the user's data folder), or the core's text
    // report when the text-report setting asks for it.  Returns the HTML path ("" when
    // none was made).
    std::string OnEconomicsReport();

    float version = kVersion;
    CEconDataData record;
    std::int32_t readOnly = 0;

private:
    std::string m_unreadable;
};

// Message texts of the economics checks: 5448, 5449, 5450 (failed), 5451.
CString EconText(unsigned id);
