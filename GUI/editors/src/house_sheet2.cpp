/*
 * Builds a shorter sheet over the selected house record from three of the house pages, added in
 * the order they are pushed.
 */
#include "rt/std_common.h"

#include "editors/house_sheet2.h"

#include "editors/house_page1.h"
#include "editors/house_page2.h"
#include "editors/house_page5.h"
#include "model/house_data.h"

CHouseSheet2::CHouseSheet2() {
    // Gives null when the selection is not a CHouseData.
    auto record = [this] { return dynamic_cast<CHouseData*>(static_cast<CStoredData*>(GetSelectedData())); };
    m_ownedPages.push_back(new CHousePage1(record()));
    m_ownedPages.push_back(new CHousePage2(record()));
    m_ownedPages.push_back(new CHousePage5(record()));
    for (dv::CPropertyPage* p : m_ownedPages) AddPage(p);
}
