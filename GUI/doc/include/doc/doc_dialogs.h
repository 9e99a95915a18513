// The house document's dialogs: turning every window from one orientation
// to another, choosing a weather library when the one a house names is
// missing, and picking two open houses for a pair of reports; and the
// pieces of a path.
#pragma once
#include <string>
#include <vector>

#include "docview/controls.h"
#include "docview/dialog.h"

class CHouseDoc;

class CBeforeAfterListDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 421, IDC_LIST = 1419, IDC_POPUP = 1178;
    explicit CBeforeAfterListDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    // Accepts only a mapping that is an arrangement of 1-8 (else message
    // 2892, the dialog stays open); then turns the windows.
    void OnOK() override;
    // A click or key in the list shows the row's new orientation; a choice
    // confirmed in the pop-up list becomes the row's.
    void OnChildNotify(dv::CWnd* child, unsigned code) override;
    // The user's click on a row; keys in the list (Page Up, Home, Page Down,
    // End, Up, Down); a choice in the pop-up list.
    void ClickRow(int row);
    void OnListKey(unsigned key);
    void ChooseOrientation(int key);
    // Sums the areas per orientation and fills the list.
    void Refresh();
    // Whether the mapping is an arrangement of 1-8.
    static bool IsValidMapping(const int mapping[8]);
    // Turns every live window of orientation 1-8 by the mapping; true when
    // one changed.
    static bool ApplyMapping(CHouseDoc& doc, const int mapping[8]);
    // The columns of a window-orientation table: before, after, area.
    static void InsertOrientationColumns(dv::CListCtrl& list);
    // Window area per orientation 1-8 (index 0-7), each window its count
    // times its area; orientation 0 not counted.
    static std::vector<double> AreasByOrientation(CHouseDoc& doc);

    int m_mapping[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    CHouseDoc* m_pDoc = nullptr;
    int m_frontOrientation = 1;
    dv::CListCtrl m_list;
    dv::CComboBox m_popup;
    int SelectedRow() const;

private:
    void showRowMapping(int row);
    void onRowChanged();
    bool m_inClick = false;
};

class CWeatherDirDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 452, IDC_MISSING = 1441, IDC_FILES = 1442;
    explicit CWeatherDirDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void OnOK() override;
    // The files offered for a missing path: under the program folder, by
    // the missing file's name, then its extension, then "*.dir".
    static std::vector<std::string> CandidateFiles(const std::string& missingPath, const std::string& programFolder);
    std::string m_missingPath;
    std::string m_selectedFile;
    dv::CListBox m_files;
};

class CUpgradeSelectDlg : public dv::CDialog {
public:
    static constexpr unsigned IDD = 490, IDC_FIRST = 1689, IDC_SECOND = 1085;
    explicit CUpgradeSelectDlg(dv::CWnd* parent = nullptr) : dv::CDialog(IDD, parent) {}
    bool OnInitDialog() override;
    void OnOK() override;
    std::vector<std::string> m_paths;
    std::vector<CHouseDoc*> m_docs;
    std::string m_firstPath, m_secondPath;
    CHouseDoc* m_pFirstDoc = nullptr;
    CHouseDoc* m_pSecondDoc = nullptr;
    dv::CComboBox m_first, m_second;
};

// One path and its pieces (drive, folder, name, extension; either
// separator).
class CPathParts {
public:
    explicit CPathParts(std::string path) : m_path(std::move(path)) {}
    const std::string& GetPath() const { return m_path; }
    std::string GetDirectory() const;
    std::string GetFileTitle() const;
    std::string GetExtension() const;
    std::string GetFileName() const;

private:
    void split(std::string& drive, std::string& dir, std::string& name, std::string& ext) const;
    std::string m_path;
};
