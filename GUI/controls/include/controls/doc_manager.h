// File dialogs that start in the folder the user's preference names, the
// document manager whose file prompt uses them, the folder chooser, and
// the registration of the ten document types: parts of the program that
// come later (the house document, reports, economics, house templates)
// plug their classes in with set_document_type before the application
// starts; until then a stand-in document serves the type.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "docview/app.h"
#include "docview/host.h"

namespace app {

// The folder of the last file chosen in any file dialog ("" at start).
std::string& LastUsedFolder();

class CCustomFileDialog {
public:
    // As the platform's file dialog; the starting folder follows the
    // OPENSAVE_DIRECTORY preference.  `filter` is "Name|*.ext||".
    CCustomFileDialog(bool open, const std::string& defExt, const std::string& fileName, unsigned flags,
                      const std::string& filter);
    // IDOK when a file was chosen, IDCANCEL otherwise.
    int DoModal();
    // Remembers the chosen folder (and, with the last-used preference, the
    // default folder written at exit); always accepts.
    bool OnFileNameOK(const std::string& path);
    const std::string& GetPathName() const { return path_; }
    // Every chosen file, in the dialog's order (several with multiple
    // selection).
    const std::vector<std::string>& GetPathNames() const { return paths_; }
    dv::FileDialogRequest m_ofn;
    int m_nFilterIndex = 0;

private:
    std::string path_;
    std::vector<std::string> paths_;
};

class CCustomDocManager : public dv::CDocManager {
public:
    // The file prompt: with a type, its filter alone; without, the filters
    // of every type with document strings, then all files.
    bool DoPromptFileName(std::string& fileName, unsigned titleId, unsigned flags, bool open,
                          dv::CDocTemplate* tmpl, dv::FileDialogRequest* shown = nullptr);
    dv::CDocument* OnFileOpen() override;
};

// A folder chooser: the chosen folder, without a trailing separator, goes
// into the caller's string.
class CFolderDialog {
public:
    explicit CFolderDialog(std::string* folder) : folder_(folder) {}
    int DoModal();

private:
    std::string* folder_;
};

// ---- document types

struct DocumentType {
    dv::CDocTemplate::DocFactory doc;
    dv::CDocTemplate::FrameFactory frame;
    dv::CDocTemplate::ViewFactory view;
};
// Installs the classes of a document type (129 house, 255 house template,
// 182 rich-text reports, 190 HTML reports, 250 economics, ...).
void set_document_type(unsigned id, DocumentType type);
// The classes installed for a type, nullptr when none.
const DocumentType* find_document_type(unsigned id);
void reset_document_types();

// What the shell needs of a house document, installed by the house
// document's owner; the defaults work with the stand-in house document.
struct HouseDocumentLink {
    std::function<bool(dv::CDocument*)> is_house;
    // The document's program mode 0-6.
    std::function<int(dv::CDocument*)> get_mode;
    std::function<void(dv::CDocument*, int)> set_mode;
    // Whether loading converted the file from an older version.
    std::function<bool(dv::CDocument*)> was_converted;
    // The house's own fuel-cost library and weather file.
    std::function<std::string(dv::CDocument*)> get_fuel_file, get_weather_file;
    std::function<void(dv::CDocument*, const std::string&)> set_fuel_file, set_weather_file;
    // The bridge's weather load for the house (the default does nothing).
    std::function<void(dv::CDocument*, int)> load_weather;
};
HouseDocumentLink& house_link();
void reset_house_link();

// The stand-in house document: its program mode and library paths; a file
// opens when it can be read.
class CStandInHouseDoc : public dv::CDocument {
public:
    bool OnOpenDocument(const std::string& path) override;
    std::int16_t m_nProgramMode = 0;
    bool m_bConverted = false;
    std::string m_strFuelFile, m_strWeatherFile;
};
// The stand-in of the other types that come later: a file opens when it
// can be read.
class CStandInDoc : public dv::CDocument {
public:
    bool OnOpenDocument(const std::string& path) override;
};

}  // namespace app
