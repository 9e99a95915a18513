/*
 * Builds a sheet of seven pages over the selected house record. They are created into m_ownedPages
 * and then added in that same order, so the push order is the order in which AddPage receives
 * them.
 */
#include "rt/std_common.h"

#include "editors/house_sheet.h"

#include "editors/house_page1.h"
#include "editors/house_page2.h"
#include "editors/house_page3.h"
#include "editors/house_page4.h"
#include "editors/house_page5.h"
#include "editors/house_page6.h"
#include "editors/house_page7.h"
#include "model/house_data.h"

CHouseSheet::CHouseSheet() {
    // A selection that is null or not a CHouseData gives null, which goes on to the page
    // constructors.
    auto record = [this] { return dynamic_cast<CHouseData*>(static_cast<CStoredData*>(GetSelectedData())); };
    m_ownedPages.push_back(new CHousePage1(record()));
    m_ownedPages.push_back(new CHousePage2(record()));
    m_ownedPages.push_back(new CHousePage3(record()));
    m_ownedPages.push_back(new CHousePage4(record()));
    m_ownedPages.push_back(new CHousePage5(record()));
    m_ownedPages.push_back(new CHousePage6(record()));
    m_ownedPages.push_back(new CHousePage7(record()));
    for (dv::CPropertyPage* p : m_ownedPages) AddPage(p);
}
