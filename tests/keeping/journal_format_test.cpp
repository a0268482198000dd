// The journal's records read back as written, and a torn last record (cut
// anywhere, or with a byte changed) dropped without losing one before it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keeping/journal_format.h"

namespace talevorn {
namespace {

EventState StateOf(std::int32_t event, const std::string& text) {
  EventState state{event, {}};
  state.cells.texts[0] = text;
  state.cells.texts[8] = "opcja \xB9";
  // Includes both ends of the signed 32-bit range. The smallest is written as a subtraction
  // because 2147483648 does not fit an int.
  state.cells.numbers[3] = {1, -2, 2147483647, -2147483647 - 1, 0};
  return state;
}

JournalRecord Cells(const StoryFields& fields, std::vector<EventState> events) {
  JournalRecord record;
  record.kind = 'C';
  record.fields = fields;
  record.events = std::move(events);
  return record;
}

class JournalFormat : public ::testing::Test {
 protected:
  const StoryFields fields_{"Zamek", "Anna", true};
  // The 70000-byte text is longer than a 16-bit length could state, and one record has neither
  // fields nor events. The last record is short, which keeps the loops over its bytes small.
  const std::vector<JournalRecord> records_ = {
      {'B', true, 7, {}, {}},
      Cells(fields_, {StateOf(1, "Brama"), StateOf(9999, std::string(70000, 'x'))}),
      Cells({}, {}),
      Cells(fields_, {StateOf(2, "Dziedziniec\r\nz dwoma wierszami")}),
  };

  std::string Encoded() const {
    std::string bytes;
    for (const JournalRecord& record : records_) {
      // A base record carries only the unsaved flag and the copy number, a cells record only the
      // fields and events, so each kind has its own encoder.
      bytes += record.kind == 'B' ? EncodeBase(record.unsaved, record.copy) : EncodeCells(record.fields, record.events);
    }
    return bytes;
  }
};

TEST_F(JournalFormat, ReadsBackEveryRecordAsWritten) {
  const std::string bytes = Encoded();
  const DecodedJournal journal = DecodeJournal(bytes);
  EXPECT_EQ(journal.records, records_);
  EXPECT_FALSE(journal.torn);
  EXPECT_EQ(journal.wholeBytes, bytes.size());
  EXPECT_TRUE(DecodeJournal("").records.empty());
}

TEST_F(JournalFormat, ALastRecordCutAnywhereIsDroppedAndNothingBeforeIt) {
  const std::string bytes = Encoded();
  const std::string last = EncodeCells(records_.back().fields, records_.back().events);
  // The offset at which the last record begins, found by encoding that record once more by itself.
  const std::size_t before = bytes.size() - last.size();
  const std::vector<JournalRecord> kept(records_.begin(), records_.end() - 1);
  for (std::size_t cut = before; cut < bytes.size(); ++cut) {
    const DecodedJournal journal = DecodeJournal(std::string_view(bytes).substr(0, cut));
    ASSERT_EQ(journal.records, kept) << "cut at " << cut;
    EXPECT_EQ(journal.wholeBytes, before);
    // The first cut falls exactly between two records, which leaves a whole journal and not a torn
    // one. From one byte further on, part of the last record remains and torn is set, while
    // wholeBytes still points to where that record began.
    EXPECT_EQ(journal.torn, cut != before);
  }
}

TEST_F(JournalFormat, ALastRecordWithAChangedByteIsDropped) {
  const std::string bytes = Encoded();
  const std::string last = EncodeCells(records_.back().fields, records_.back().events);
  const std::size_t before = bytes.size() - last.size();
  for (std::size_t at = before; at < bytes.size(); ++at) {
    std::string changed = bytes;
    // Flips one bit, so the byte is sure to differ; 0x43 becomes 0x53. Each round starts from a
    // fresh copy, so only one byte is ever wrong.
    changed[at] = static_cast<char>(changed[at] ^ 0x10);
    const DecodedJournal journal = DecodeJournal(changed);
    ASSERT_EQ(journal.records.size(), records_.size() - 1) << "byte " << at;
    EXPECT_TRUE(journal.torn);
  }
}

}  // namespace
}  // namespace talevorn
