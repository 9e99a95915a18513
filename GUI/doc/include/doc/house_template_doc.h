// A house template: one default record of each of the fourteen component
// classes, edited in a window of a tree and a sheet pane and saved as a
// template file; a new house takes its records from one.
#pragma once
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classlib/archive.h"
#include "classlib/cstring.h"
#include "docview/controls.h"
#include "docview/windows.h"
#include "model/baseload_data.h"
#include "model/envelope_data.h"
#include "model/foundation_data.h"
#include "model/heatcool_data.h"
#include "model/house_data.h"
#include "model/opening_data.h"
#include "model/system_data.h"
#include "model/vent_data.h"

class CHouseTemplateDoc : public dv::CDocument {
public:
    static constexpr float kVersion = 3.0f;
    CHouseTemplateDoc();

    // The framework's new step, then every record converted once from metric
    // to the template's unit system (unless metric).
    bool OnNewDocument() override;
    // Reads the template file; a failure (refused version, No to the
    // conversion, a damaged file) is reported with the failed-to-open text,
    // leaves the records at their defaults and returns false.
    bool OnOpenDocument(const std::string& path) override;
    // Writes through a temporary file renamed over the target; a failure is
    // reported and leaves the previous file.
    bool OnSaveDocument(const std::string& path) override;
    void Serialize(CArchive& ar);
    std::vector<std::uint8_t> StoreBytes();
    // The bytes a template of an earlier version holds (1 to 2.x: records
    // without class records; the floor header only above 1).
    std::vector<std::uint8_t> StoreBytesAs(float version);
    bool LoadBytes(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
    // The records back to their constructed defaults.
    void DeleteContents();
    // The part of a string resource for the template's unit system.
    CString GetUnitString(unsigned id) const;
    // Converts the fourteen records once with the direction, in member order.
    void ConvertAll(int direction);
    // The record of a tree item value (a component type code); null for
    // other values.
    CStoredData* RecordOfType(int type);

    float m_version = kVersion;
    std::int16_t m_unitSystem = 0;
    CStoredData* m_pSelectedData = nullptr;
    CFoundationData m_foundation;
    CHotWaterData m_hotWater;
    CHeatCoolData m_heatCool;
    CNatAirData m_natAir;
    CVentData m_vent;
    CBaseloadData m_baseload;
    CTempData m_temp;
    CWindowData m_window;
    CFloorData m_floor;
    CWallData m_wall;
    CDoorData m_door;
    CCeilingData m_ceiling;
    CHouseData m_house;
    CFloorHdrData m_floorHeader;

private:
    // The thirteen records of the file's first group, in file order.
    std::vector<CStoredData*> fileRecords();
    std::string m_lastError;
};

// An empty view for the right pane until a sheet is chosen.
class CBlankView : public dv::CView {};

// The tree of the fourteen component classes.
class CHouseTemplateView : public dv::CView {
public:
    struct Item {
        unsigned stringId;
        int type;
        const char* sheetClass;  // the right pane's view
    };
    static const Item kItems[14];
    void OnInitialUpdate() override;
    // Selects the item at a position (0-13): the record becomes the
    // document's selected data, and the frame puts the component sheet of
    // its class into the right pane (a blank view when no sheet is made).
    void SelectItem(int index);
    CHouseTemplateDoc* GetTemplateDoc() const { return dynamic_cast<CHouseTemplateDoc*>(GetDocument()); }
    dv::CTreeCtrl m_tree;
    bool m_built = false;
};

// The template window: a splitter of one row, the tree at left, the sheet
// pane at right.
class CHouseTemplateFrame : public dv::CMDIChildWnd {
public:
    // Builds the splitter with its two views on the document.
    bool CreateClient(CHouseTemplateDoc* doc);
    // Replaces the right pane's view: a sheet's visible page first writes
    // its controls back, the old view is destroyed, and the new one becomes
    // active when the old one was.
    void ReplaceRightView(std::unique_ptr<dv::CView> view);
    dv::CSplitterWnd m_splitter;
};

// The component sheets of the template window's right pane, made by class
// name ("CHouseSheet2", "CWallSheet" ...).  The editors sit above the house
// document, so the program installs them; without a factory, or for a
// class it does not make, the pane shows a blank view.
using TemplateSheetFactory = std::function<std::unique_ptr<dv::CView>(const std::string& className)>;
void set_template_sheet_factory(TemplateSheetFactory f);
