/*
 * Pins down how sheets are split into cells, how cells become typed fields, and what is said when
 * a sheet is wrong. Item is the target: its VisitFields gives the names that headers are matched
 * with, and its defaults show which fields a sheet left alone.
 */
#include <gmock/gmock.h>

#include "ads/AdsTypes.h"
#include "ads/CSVSerializer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Item {
  std::string name = "unnamed";
  AdsType adsType = AdsType::Banner;
  // Not zero, so a blank cell that leaves the default can be told from one read as 0.
  int count = 7;
  float weight = 0;
  std::int16_t small = 0;
  std::int64_t big = 0;
  bool sold = false;
  std::vector<std::string> tags;
  std::vector<int> sizes;

  void VisitFields(auto visit) {
    visit("name", name);
    visit("adsType", adsType);
    visit("count", count);
    visit("weight", weight);
    visit("small", small);
    visit("big", big);
    visit("sold", sold);
    visit("tags", tags);
    visit("sizes", sizes);
  }
};

// A trailing comma adds no cell, but a quoted empty one at the end counts. Inside quotes \n and \"
// are escapes while \5 stays as written; outside them \n stays two characters. The byte order mark
// is a separate literal because its last hex escape would otherwise swallow the a as a digit.
TEST(CSVSerializer, SplitsTextIntoRowsAndCells) {
  const std::pair<std::string, CSVSerializer::Rows> cases[] = {
      {"", {}},
      {"a,b\r\n\r\n\nc", {{"a", "b"}, {"c"}}},
      {"a,,b,\n,", {{"a", "", "b"}, {""}}},
      {"a,\"b,\nc\",d", {{"a", "b,\nc", "d"}}},
      {R"("1""2\"3\n4\5",6\n)", {{"1\"2\"3\n4\\5", "6\\n"}}},
      {"a,\"\"\nb", {{"a", ""}, {"b"}}},
      {"a\"b\"c", {{"ab", "c"}}},
      {"\xEF\xBB\xBF"
       "a",
       {{"a"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CSVSerializer::ParseCSV(text), rows) << text;
  EXPECT_THAT(CSVSerializer::ParseCSV("\"a\";b,c", ';'), ElementsAre(ElementsAre("a", "b,c")));
}

TEST(CSVSerializer, ConvertsEachCellToTheTypeOfItsField) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
  // through one. Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
  const auto items = CSVSerializer::Deserialize<Item>(
      "sizes,tags,sold,big,small,weight,count,adsType,name\n"
      "\"1, -2\",\"a,,b\",True,9007199254740993,2.5,1.5e2,+3,OpenAd, x \n"
      ",,,3.5,-2.5,,,6");

  ASSERT_EQ(items.size(), 2);
  EXPECT_THAT(items[0], testing::FieldsAre(" x ", AdsType::OpenAd, 3, 150, 2, 9007199254740993,
                                           true, ElementsAre("a", "", "b"), ElementsAre(1, -2)));
  EXPECT_THAT(items[1], testing::FieldsAre("unnamed", AdsType::MRecBanner, 7, 0, -2, 4, false,
                                           ElementsAre(), ElementsAre()));
}

// The loose match strips and lowers the header, so " Co-unt!" finds count, but adstype does not
// equal adsType.
TEST(CSVSerializer, OnlyALowerCaseFieldIsFoundUnderALooseHeader) {
  const Item item = CSVSerializer::Deserialize<Item>("AdsType, Co-unt!,other\nOpenAd,1,2").at(0);
  EXPECT_EQ(item.adsType, AdsType::Banner);
  EXPECT_EQ(item.count, 1);
}

TEST(CSVSerializer, SaysWhatIsWrongWithASheet) {
  const std::pair<std::string, std::string> cases[] = {
      {"\n", "no header"},
      {"name,count,name", "repeats \"name\""},
      {"count\n1\n1.5", "row 3: \"1.5\" is not a value for count"},
      {"count\n2147483648", "for count"},
      {"small\n32767.5", "for small"},
      {"adsType\nbanner", "for adsType"},
      {"adsType\n7", "for adsType"},
      {"sold\nyes", "for sold"},
      {"sizes\n\"1,\"", "for sizes"},
      // Cut short inside quotes: not a table of its first rows.
      {"name\na,\"never closed", "line 2: the quoted cell that begins here is never closed"},
      {"name\r\n\"a\"\r\n\"b\nc\"\n\"d", "line 5: the quoted cell"},
  };
  for (const auto& sheet : cases) {
    EXPECT_THAT([&] { CSVSerializer::Deserialize<Item>(sheet.first); },
                ThrowsMessage<CSVSerializer::Error>(HasSubstr(sheet.second)))
        << sheet.first;
  }
}

TEST(CSVSerializer, ReadsAKeyValueSheetIntoOneRecord) {
  // Keys are in column 1 and values in column 2, counted from 0. The first row is skipped, or name
  // would become "header"; a row without a key or a value changes nothing.
  const auto item = CSVSerializer::DeserializeIdValue<Item>(
      "note,name,header\n,weight  ,2.5\nno value,count\nno key\n,,9\n,sold,true", 1, 2);
  EXPECT_EQ(item.name, "unnamed");
  EXPECT_EQ(item.weight, 2.5f);
  EXPECT_EQ(item.count, 7);
  EXPECT_TRUE(item.sold);
}

}  // namespace
