// A house naming the first release's weather directory, which still exists
// where the house names it, with no current directory beside it nor in the
// search folders: the program folder's current directory is the one read.
#include "test_common.h"

#include "house_support.h"

namespace house_test {
namespace {

using namespace qor;

using EarliestWeatherDirectory = HouseTest;

TEST_F(EarliestWeatherDirectory, ProgramFolderCurrentDirectoryIsRead) {
    NEWHSE();
    fake_directory(dir / "Program");  // the program folder's WTH910.Dir
    fs::create_directories(dir / "Old");
    put_bytes(dir / "Old" / "WTH720.DIR", {'o', 'l', 'd'});
    FILNAM.HOMEDIR = stored(dir / "Program");
    for (int k = 1; k <= 3; ++k) FILNAM.ALTPTH(k) = stored(dir / "nothing") + "\\";
    FILNAM.HFILE1 = stored(dir / "Old" / "house.hdf");
    FILNAM.HFILES(6).blank();
    set_weather_directory_loader(counting_directory_loader);
    directory_loads() = 0;
    name_station(2);
    rt::FText<256> w;
    w = stored(dir / "Old" / "WTH720.DIR");
    rt::int32 ierr = 0;
    SETLIBWTH(w, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(directory_loads(), 1);
    EXPECT_EQ(fs::path(rt::resolve_path(FILNAM.HFILES(6).trimmed())), dir / "Program" / "WTH910.Dir");
    EXPECT_EQ(RAWDAT.WTHRF, 2);
    ASSERT_EQ(script.h.shown.size(), 1u);
    EXPECT_NE(script.h.shown[0].text.find("has been replaced"), std::string::npos) << script.h.shown[0].text;
    EXPECT_EQ(FILNAM.HFILE1.trimmed(), stored(dir / "Old" / "house.hdf"));
}

}  // namespace
}  // namespace house_test
