/*
 * Turns journal records into framed bytes and back. Each Encode function builds a payload and
 * Framed puts its length and checksum before it; DecodeJournal walks the frames with one Reader,
 * and Parsed takes each payload apart with another. A read that finds too few bytes returns
 * nothing, which ends the decoding after the last whole record. The encoders and Parsed must agree
 * on the order and width of every field.
 */
#include "keeping/journal_format.h"

#include <zlib.h>

#include <optional>


namespace talevorn {
namespace {

// A record larger than this is no record of ours: the history's own bound.
constexpr std::uint32_t kLargestRecord = std::uint32_t{64} << 20;

// Lowest byte first, whatever the machine's own order: 300 is 0x12C and becomes 2C 01 00 00.
void PutU32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutString(std::string& out, const std::string& text) {
  PutU32(out, static_cast<std::uint32_t>(text.size()));
  out += text;
}

std::uint32_t Checksum(std::string_view payload) {
  return static_cast<std::uint32_t>(
      ::crc32(0, reinterpret_cast<const Bytef*>(payload.data()), static_cast<uInt>(payload.size())));
}

std::string Framed(const std::string& payload) {
  std::string record;
  PutU32(record, static_cast<std::uint32_t>(payload.size()));
  PutU32(record, Checksum(payload));
  return record + payload;
}

// at_ never passes the end, since it moves only after a check that enough bytes are left. The
// subtractions in those checks therefore cannot wrap round.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return at_ == bytes_.size(); }
  std::optional<std::uint32_t> U32() {
    if (bytes_.size() - at_ < 4) return std::nullopt;
    std::uint32_t value = 0;
    // Going through unsigned char keeps a byte such as 0x80 at 128 where char is signed. 2C 01 00
    // 00 gives 44 + 256 = 300.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes_[at_ + i])} << (8 * i);
    at_ += 4;
    return value;
  }
  // The view points into the bytes the Reader was given, so it is good only while they live.
  std::optional<std::string_view> Bytes(std::size_t n) {
    if (bytes_.size() - at_ < n) return std::nullopt;
    std::string_view part = bytes_.substr(at_, n);
    at_ += n;
    return part;
  }
  // When the text is cut short the length has already been consumed, so a caller must give up
  // rather than try again.
  std::optional<std::string> String() {
    const std::optional<std::uint32_t> size = U32();
    if (!size) return std::nullopt;
    const std::optional<std::string_view> text = Bytes(*size);
    if (!text) return std::nullopt;
    return std::string(*text);
  }
  std::optional<char> Byte() {
    const std::optional<std::string_view> byte = Bytes(1);
    if (!byte) return std::nullopt;
    return (*byte)[0];
  }
  std::size_t At() const { return at_; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

std::optional<JournalRecord> Parsed(std::string_view payload) {
  Reader in(payload);
  JournalRecord record;
  const std::optional<char> kind = in.Byte();
  if (!kind) return std::nullopt;
  record.kind = *kind;
  if (*kind == 'B') {
    const std::optional<char> unsaved = in.Byte();
    const std::optional<std::uint32_t> copy = in.U32();
    if (!unsaved || !copy) return std::nullopt;
    record.unsaved = *unsaved != 0;
    record.copy = *copy;
  } else if (*kind == 'C') {
    std::optional<std::string> title = in.String();
    std::optional<std::string> author = in.String();
    const std::optional<char> stateSaving = in.Byte();
    const std::optional<std::uint32_t> count = in.U32();
    // A failed read does not stop those after it, but one empty result is enough to refuse the
    // record.
    if (!title || !author || !stateSaving || !count) return std::nullopt;
    record.fields = {std::move(*title), std::move(*author), *stateSaving != 0};
    // The count is not used to reserve memory: one too large runs out of bytes and the record is
    // refused.
    for (std::uint32_t i = 0; i < *count; ++i) {
      EventState state;
      const std::optional<std::uint32_t> event = in.U32();
      if (!event) return std::nullopt;
      state.event = static_cast<std::int32_t>(*event);
      for (std::string& text : state.cells.texts) {
        std::optional<std::string> read = in.String();
        if (!read) return std::nullopt;
        text = std::move(*read);
      }
      for (auto& slot : state.cells.numbers) {
        for (std::int32_t& number : slot) {
          const std::optional<std::uint32_t> read = in.U32();
          if (!read) return std::nullopt;
          number = static_cast<std::int32_t>(*read);
        }
      }
      record.events.push_back(std::move(state));
    }
  } else {
    return std::nullopt;
  }
  // Bytes left over mean the payload is not in this layout, even though its checksum matched.
  if (!in.AtEnd()) return std::nullopt;
  return record;
}

}  // namespace

std::string EncodeBase(bool unsaved, std::uint32_t copy) {
  // The flag is added as a char, so a zero byte counts in the length. EncodeBase(true, 3) has the
  // payload 42 01 03 00 00 00, which with its frame makes 14 bytes.
  std::string payload = std::string("B") + (unsaved ? '\1' : '\0');
  PutU32(payload, copy);
  return Framed(payload);
}

std::string EncodeCells(const StoryFields& fields, const std::vector<EventState>& events) {
  std::string payload = "C";
  PutString(payload, fields.title);
  PutString(payload, fields.author);
  payload += fields.stateSaving ? '\1' : '\0';
  PutU32(payload, static_cast<std::uint32_t>(events.size()));
  for (const EventState& state : events) {
    // Negative numbers survive the unsigned form: -1 is stored as FF FF FF FF and Parsed casts it
    // back to -1.
    PutU32(payload, static_cast<std::uint32_t>(state.event));
    for (const std::string& text : state.cells.texts) PutString(payload, text);
    for (const auto& slot : state.cells.numbers) {
      for (std::int32_t number : slot) PutU32(payload, static_cast<std::uint32_t>(number));
    }
  }
  return Framed(payload);
}

DecodedJournal DecodeJournal(std::string_view bytes) {
  DecodedJournal journal;
  Reader in(bytes);
  while (!in.AtEnd()) {
    const std::optional<std::uint32_t> size = in.U32();
    const std::optional<std::uint32_t> checksum = in.U32();
    if (!size || !checksum || *size > kLargestRecord) break;
    const std::optional<std::string_view> payload = in.Bytes(*size);
    if (!payload || Checksum(*payload) != *checksum) break;
    std::optional<JournalRecord> record = Parsed(*payload);
    if (!record) break;
    journal.records.push_back(std::move(*record));
    // Moves only once a record is accepted. A 14-byte record followed by 5 stray bytes stops at
    // the missing checksum with wholeBytes 14 and torn set; empty input gives no records and is
    // not torn.
    journal.wholeBytes = in.At();
  }
  journal.torn = journal.wholeBytes != bytes.size();
  return journal;
}

}  // namespace talevorn
