// Feeds any bytes to the CSV reader: as the advert units' table, as a sheet of every kind of field,
// and as a sheet of keys and values. A sheet that does not fit must throw the reader's own error.

#include "Fuzz.h"
#include "ads/AdsMgr.h"
#include "ads/AdsTypes.h"
#include "ads/CSVSerializer.h"

namespace {

struct EveryField {
  std::string text;
  bool truth = false;
  int whole = 0;
  float number = 0;
  std::int16_t small = 0;
  std::int64_t big = 0;
  AdsType kind = AdsType::Banner;
  std::vector<int> wholes;
  std::vector<AdsTierLevel> tiers;

  void VisitFields(auto visit) {
    visit("text", text);
    visit("truth", truth);
    visit("whole", whole);
    visit("number", number);
    visit("small", small);
    visit("big", big);
    visit("kind", kind);
    visit("wholes", wholes);
    visit("tiers", tiers);
  }
};

template <class Read>
void Tolerate(Read&& read) {
  try {
    read();
  } catch (const CSVSerializer::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = TextOf(data, size);
  for (const char separator : {',', ';'}) {
    Tolerate([&] {
      for (const auto& row : CSVSerializer::ParseCSV(text, separator))
        Promise(!row.empty(), "a blank line is dropped");
    });
  }
  CSVSerializer::Rows rows;
  Tolerate([&] { rows = CSVSerializer::ParseCSV(text); });
  Tolerate([&] { CSVSerializer::Deserialize<AdsMgr::DataConfigAds>(rows); });
  Tolerate([&] {
    for (const EveryField& record : CSVSerializer::Deserialize<EveryField>(rows)) {
      Promise(!engine::nameOf(record.kind).empty(), "an enumeration holds one of its members");
      for (AdsTierLevel tier : record.tiers)
        Promise(!engine::nameOf(tier).empty(), "an enumeration holds one of its members");
    }
  });
  for (const std::size_t column : {0, 1, 5}) {
    Tolerate([&] { CSVSerializer::DeserializeIdValue<EveryField>(rows, column, column + 1); });
  }
  return 0;
}
