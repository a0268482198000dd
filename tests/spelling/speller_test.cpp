/*
 * Checks the speller from the outside: its verdicts, spans and suggestions over the installed
 * Polish dictionary, small dictionaries in other character sets, the personal word list, and
 * opening in the background. Texts with Polish letters are written here in UTF-8 and go through
 * Ansi on their way to the speller, while results go back through Utf8 to be read. The suites that
 * only ask questions share one speller for the whole suite. Tests that accept or save words open
 * their own over a list in a scratch folder, so that no added word reaches another test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "bytes.h"
#include "row_name.h"
#include "scratch_folder.h"
#include "spelling/speller.h"
#include "spelling/speller_loading.h"
#include "windows_1250.h"

namespace talevorn::spelling {
namespace {

using testing::Ansi;
using testing::ReadBytes;
using testing::RowName;
using testing::ScratchFolder;
using testing::WriteBytes;

// Debian's Polish dictionary, read once for the tests that only ask it.
class PolishSpeller : public ::testing::Test {
 protected:
  // GoogleTest runs this once for each suite, and the fixtures derived from this one form suites
  // of their own, so each of those opens the dictionary again and sets the static pointers anew.
  static void SetUpTestSuite() {
    listFolder_ = new ScratchFolder;
    // No test here writes none.txt, so the verdicts rest on the dictionary alone. When Open gives
    // null, release() passes the null on and SetUp stops each test before it can use speller().
    speller_ = Speller::Open(PolishDictionary(), PersonalWordList(*listFolder_ / "none.txt")).release();
  }
  static void TearDownTestSuite() {
    delete speller_;
    delete listFolder_;
  }
  void SetUp() override { ASSERT_NE(speller_, nullptr) << "the Polish dictionary (hunspell-pl) is not installed"; }
  static Speller& speller() { return *speller_; }

 private:
  static inline Speller* speller_ = nullptr;
  static inline ScratchFolder* listFolder_ = nullptr;
};

struct WordCase {
  const char* name;
  std::string utf8;
  bool correct;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WordCase; a failure then shows the row's name.
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

class APolishWord : public PolishSpeller, public ::testing::WithParamInterface<WordCase> {};

TEST_P(APolishWord, IsJudgedWithItsPolishLetters) {
  EXPECT_EQ(speller().Correct(Ansi(GetParam().utf8)), GetParam().correct);
  EXPECT_EQ(speller().Correct(Ansi(GetParam().utf8)), GetParam().correct) << "the kept verdict is the same";
}

// Ansi throws for a letter outside Windows-1250, so even the foreign letter has to be one that set
// holds, as Ť is.
INSTANTIATE_TEST_SUITE_P(
    Polish, APolishWord,
    ::testing::Values(WordCase{"Plain", "kot", true}, WordCase{"WithDiacritics", "żółw", true},
                      WordCase{"EveryPolishLetter", "źdźbło", true}, WordCase{"CapitalsWithDiacritics", "ŁÓDŹ", true},
                      WordCase{"CapitalAtASentencesStart", "Gęś", true}, WordCase{"InflectedForm", "żółwiami", true},
                      WordCase{"DiacriticsLeftOut", "zolw", false}, WordCase{"WrongDiacritic", "żółv", false},
                      WordCase{"Typo", "ksiąśka", false}, WordCase{"Nonsense", "xqzw", false},
                      WordCase{"ForeignLetter", "kotŤ", false}),
    RowName());

// Spans count bytes of the Windows-1250 text, where every letter is one byte. "ksiąśka" is
// therefore start 27, length 7, and "zolw" start 39, length 4; in UTF-8 the nine Polish letters
// before "ksiąśka" would move its start to 36. The comma and the number must not be reported.
TEST_F(PolishSpeller, FindsTheMisspelledWordsOfAText) {
  const std::string text = Ansi("Zażółć gęślą jaźń, ale nie ksiąśka ani zolw 2024.");
  std::vector<std::string> wrong;
  for (const WordSpan& word : speller().Misspelled(text))
    wrong.push_back(
        testing::Utf8(text.substr(static_cast<std::size_t>(word.start), static_cast<std::size_t>(word.length))));
  EXPECT_EQ(wrong, (std::vector<std::string>{"ksiąśka", "zolw"}));
}

struct SuggestionCase {
  const char* name;
  std::string misspelled;  // UTF-8
  std::string right;
};

void PrintTo(const SuggestionCase& c, std::ostream* os) { *os << c.name; }

class AMisspelledWord : public PolishSpeller, public ::testing::WithParamInterface<SuggestionCase> {};

TEST_P(AMisspelledWord, GetsTheRightSpellingAmongItsSuggestionsInTheFieldsCharacterSet) {
  const std::vector<std::string> offered = speller().Suggestions(Ansi(GetParam().misspelled));
  std::string listing;
  for (const std::string& s : offered) listing += testing::Utf8(s) + " ";
  // Both sides are Windows-1250 here, so a suggestion handed back in UTF-8 would not match. The
  // UTF-8 listing serves only the failure messages.
  EXPECT_NE(std::find(offered.begin(), offered.end(), Ansi(GetParam().right)), offered.end()) << listing;
  EXPECT_LE(offered.size(), Speller::kMaxSuggestions) << listing;
  // Compares every pair, so the same word offered twice fails wherever the two stand in the list.
  for (std::size_t i = 0; i < offered.size(); ++i) {
    for (std::size_t j = i + 1; j < offered.size(); ++j) EXPECT_NE(offered[i], offered[j]) << listing;
  }
}

// The capitalized rows: the dictionary alone ranks names before the right
// word past the eighth place ("Żółw" tenth for "Zolw", "Łódź" fifteenth for "Lodz").
INSTANTIATE_TEST_SUITE_P(Polish, AMisspelledWord,
                         ::testing::Values(SuggestionCase{"SmallWord", "zolw", "żółw"},
                                           SuggestionCase{"CapitalizedWord", "Zolw", "Żółw"},
                                           SuggestionCase{"CapitalizedCity", "Lodz", "Łódź"},
                                           SuggestionCase{"Name", "Warszwa", "Warszawa"},
                                           SuggestionCase{"AllCapitals", "KSIAZKA", "KSIĄŻKA"}),
                         RowName());

TEST_F(PolishSpeller, OffersNothingForAnEndlessRunOfLetters) {
  EXPECT_TRUE(speller().Suggestions(std::string(300, 'x')).empty());
}

// A dictionary of two words, written by the test in the given character set.
struct SetCase {
  const char* name;
  const char* set;
  std::string zolw;  // "żółw" in that set
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class ADictionarysCharacterSet : public ::testing::TestWithParam<SetCase> {
 protected:
  // Must run before Open, which reads both files. The word file starts with its word count, then
  // has one word a line, its bytes already in the set that the SET line names.
  DictionaryFiles Write() {
    const DictionaryFiles files{folder / "small.aff", folder / "small.dic"};
    WriteBytes(files.affixes, std::string("SET ") + GetParam().set + "\nTRY abc\n");
    WriteBytes(files.words, "2\nkot\n" + GetParam().zolw + "\n");
    return files;
  }
  ScratchFolder folder;
};

TEST_P(ADictionarysCharacterSet, IsTheOneTheWordsAreHandedOverIn) {
  const auto speller = Speller::Open(Write(), PersonalWordList(folder / "words.txt"));
  ASSERT_NE(speller, nullptr);
  // The speller is always asked in Windows-1250, whatever the dictionary's set. In the UTF-8 row
  // the four bytes of "żółw" have to become seven before the dictionary can know the word.
  EXPECT_TRUE(speller->Correct(Ansi("żółw")));
  EXPECT_TRUE(speller->Correct("kot"));
  EXPECT_FALSE(speller->Correct("zolw"));
}

// The words are given as byte escapes, so they do not depend on this source's own encoding; the
// "w" is no hex digit and so ends the escape before it. ż, ó and ł have the same bytes in ISO
// 8859-2 and Windows-1250, so those two rows differ only in the set's name.
INSTANTIATE_TEST_SUITE_P(Sets, ADictionarysCharacterSet,
                         ::testing::Values(SetCase{"Utf8", "UTF-8", "\xC5\xBC\xC3\xB3\xC5\x82w"},
                                           SetCase{"Iso8859_2", "ISO8859-2", "\xBF\xF3\xB3w"},
                                           SetCase{"Windows1250", "cp1250", "\xBF\xF3\xB3w"}),
                         RowName());

class APersonalWord : public ::testing::Test {
 protected:
  // Each call reads the list at the same path into a new speller, so a second call plays the part
  // of the program's next run.
  std::unique_ptr<Speller> Open() { return Speller::Open(PolishDictionary(), PersonalWordList(list)); }
  ScratchFolder folder;
  // Initialised from `folder`, which must stay declared above it. The folders in between are not
  // made here; saving has to make them.
  std::string list = folder / "data/talevorn/personal-words.txt";
};

TEST_F(APersonalWord, CountsAsRightAtOnceAndInTheNextRunsFromAUtf8List) {
  auto speller = Open();
  ASSERT_NE(speller, nullptr);
  const std::string name = Ansi("Żółwiński");
  // Shows that the dictionary does not know the name, so the later verdicts come from Accept. It
  // also has the word judged wrong once, and that verdict must not outlive Accept.
  ASSERT_FALSE(speller->Correct(name));
  speller->Accept(name);
  EXPECT_TRUE(speller->Correct(name));
  EXPECT_TRUE(speller->Correct(Ansi("ŻÓŁWIŃSKI"))) << "its capitals too";
  speller->SaveToPersonalList(name);
  speller->SaveToPersonalList(name);
  EXPECT_EQ(ReadBytes(list), "Żółwiński\n") << "one line, in UTF-8, the folders made";

  // Only the file links the two spellers, so this shows that the UTF-8 line is read back into the
  // speller's own set.
  const auto next = Open();
  EXPECT_TRUE(next->Correct(name));
  EXPECT_FALSE(next->Correct("xqzw"));
}

TEST_F(APersonalWord, IsAddedToWhatAnotherRunWroteMeanwhile) {
  auto speller = Open();
  ASSERT_NE(speller, nullptr);
  speller->SaveToPersonalList("Talevorn");
  WriteBytes(list, "Talevorn\nKwerenda\r\nłosiowisko");  // by hand, CR LF and no final line break
  // This speller has not seen the lines written by hand, so saving from its memory alone would
  // lose them. The last line has no line break; one must be added first, or the list would end in
  // "łosiowiskoQuillaret". The CR LF stays as it was.
  speller->SaveToPersonalList("Quillaret");
  EXPECT_EQ(ReadBytes(list), "Talevorn\nKwerenda\r\nłosiowisko\nQuillaret\n");
  const auto next = Open();
  // "Kwerenda" is found only if the CR before its line feed is not taken as part of the word.
  for (const char* word : {"Talevorn", "Kwerenda", "Quillaret"}) EXPECT_TRUE(next->Correct(word)) << word;
  EXPECT_TRUE(next->Correct(Ansi("łosiowisko")));
}

TEST_F(APersonalWord, ThatCannotBeSavedStillCountsForThisRunAndLeavesTheListAlone) {
  // A plain file in the folder's place makes creating the path fail even for root, whom permission
  // bits would not stop.
  WriteBytes(folder / "data", "a file where the folder should be");
  auto speller = Open();
  ASSERT_NE(speller, nullptr);
  // The word counts because of Accept, and the failed save after it must not take that back.
  speller->Accept("Talevorn");
  EXPECT_THROW(speller->SaveToPersonalList("Talevorn"), std::exception);
  EXPECT_TRUE(speller->Correct("Talevorn"));
  EXPECT_EQ(ReadBytes(folder / "data"), "a file where the folder should be");
}

// Three ways to get null: both files absent, the affix file without its word file, and both
// present but with a set that cannot be converted to.
TEST(ADictionary, ThatIsMissingGivesNoSpeller) {
  ScratchFolder folder;
  EXPECT_EQ(Speller::Open({folder / "pl_PL.aff", folder / "pl_PL.dic"}, PersonalWordList(folder / "w.txt")), nullptr);
  WriteBytes(folder / "only.aff", "SET UTF-8\n");
  EXPECT_EQ(Speller::Open({folder / "only.aff", folder / "only.dic"}, PersonalWordList(folder / "w.txt")), nullptr);
  WriteBytes(folder / "odd.aff", "SET NO-SUCH-SET\n");
  WriteBytes(folder / "odd.dic", "1\nkot\n");
  EXPECT_EQ(Speller::Open({folder / "odd.aff", folder / "odd.dic"}, PersonalWordList(folder / "w.txt")), nullptr)
      << "a character set the system cannot convert to";
}

TEST(ALoading, GivesTheSpellerOpenedInTheBackgroundAndNoneWithoutADictionary) {
  ScratchFolder folder;
  SpellerLoading polish = LoadInBackground(PolishDictionary(), folder / "w.txt");
  SpellerLoading missing = LoadInBackground({folder / "x.aff", folder / "x.dic"}, folder / "w.txt");
  SpellerLoading nothing;
  // Asked right after the start, so Get has to wait for the opening to end before it can answer.
  ASSERT_NE(polish.Get(), nullptr);
  EXPECT_TRUE(polish.Get()->Correct("kot"));
  // The loading keeps the speller and lends out the same one each time.
  EXPECT_EQ(polish.Get(), polish.Get());
  EXPECT_EQ(missing.Get(), nullptr);
  EXPECT_EQ(nothing.Get(), nullptr);
}

// At the process's end a loading still under way is neither waited for nor
// told of; the opening here goes on until the test lets it end.
TEST(ALoading, LeftToTheProcessEndWaitsForNothing) {
  std::promise<void> release;
  // Shared, because both the opening and the test look at it, and copies can be handed out.
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> told = false;
  std::atomic<bool> left = false;
  // Lets the opening end should the call wait for it after all, so that the
  // test fails instead of hanging.
  std::thread watchdog([&, limit = std::chrono::steady_clock::now() + std::chrono::seconds(20)] {
    while (!left && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // A promise can be set only once; a second set_value throws. That is why the test's last line
    // looks at the future before setting it.
    if (!left) release.set_value();
  });
  {
    // Takes its own copy of the future, since the opening may still be waiting when `loading` is
    // gone.
    SpellerLoading loading([released] {
      released.wait();
      return std::unique_ptr<Speller>();
    });
    loading.WhenLoaded([&] { told = true; });
    loading.LeaveToProcessEnd();
    left = true;
    // A wait of zero seconds only asks for the state. "timeout" means that nobody has released the
    // opening, so the call came back while it was still under way.
    EXPECT_EQ(released.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "it waited for the opening to end";
    EXPECT_EQ(loading.Get(), nullptr);
  }
  // Checked after the block, so that the destruction of `loading` is covered too.
  EXPECT_FALSE(told) << "the loading's end was told before it came";
  // Joined before the promise is touched again, so that the two threads cannot both set it.
  watchdog.join();
  if (released.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) release.set_value();
}

}  // namespace
}  // namespace talevorn::spelling
