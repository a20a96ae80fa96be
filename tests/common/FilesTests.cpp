/*
 * Tests the file helpers (atomic whole-file writes, size-bounded reads, line splitting,
 * case-insensitive lookup) and the two small game files built on them: the four-entry recent-files
 * list and the sixty-byte best-times file. Each test works in its own TempDir and checks both the
 * returned value and what is left on disk. simulateWriteFailure makes the writes that follow fail
 * with the given errno, and is set back to 0 right after, so later writes behave normally.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "common/Files.h"
#include "common/Recentes.h"
#include "common/Recordes.h"
#include "support/Fakes.h"

using namespace common;
using testing_support::TempDir;

namespace {
// Writes the bytes as given, in binary, without going through writeFileAtomic, so setting up a
// file never depends on the code under test.
void writeRaw(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}
}  // namespace

TEST(AtomicWrite, ReplacesAndLeavesNoTemporaryFile) {
  TempDir dir;
  const auto file = dir.file("a.dat");
  writeRaw(file, "old");
  // The explicit length of 8 keeps the embedded NUL, checking that the write is byte-exact rather
  // than cut at the first zero.
  ASSERT_TRUE(writeFileAtomic(file, std::string("new\0data", 8)));
  EXPECT_EQ(readFile(file), std::string("new\0data", 8));
  // Exactly one entry left means the temporary file used by the atomic write did not stay behind.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(AtomicWrite, FailureKeepsTheOldFile) {
  if (geteuid() == 0) {
    // Root ignores folder permissions; a missing folder shows the same path.
    TempDir dir;
    EXPECT_FALSE(writeFileAtomic(dir.file("no/such/folder.dat"), "x"));
    return;
  }
  TempDir dir;
  const auto file = dir.file("a.dat");
  writeRaw(file, "old");
  // With 0500 the folder can be read but not written, so no temporary file can be made beside
  // a.dat; 0700 is restored before the read and before TempDir cleans up.
  chmod(dir.path().c_str(), 0500);
  EXPECT_FALSE(writeFileAtomic(file, "new"));
  chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(readFile(file), "old");
}

TEST(ReadFile, RefusesOversizedAndMissingFiles) {
  TempDir dir;
  writeRaw(dir.file("big"), std::string(100, 'x'));
  // The limit is inclusive: a 100-byte file fails at 99 and passes at 100.
  EXPECT_FALSE(readFile(dir.file("big"), 99));
  EXPECT_TRUE(readFile(dir.file("big"), 100));
  EXPECT_FALSE(readFile(dir.file("missing")));
  EXPECT_FALSE(readFile(dir.path()));  // a folder is not a file
}

TEST(Lines, SplitOnEveryLineEnd) {
  // Each of \r\n, \n and \r ends one line, and a final line end adds no empty line, so "\r\n\r\n"
  // gives two empty lines.
  EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(splitLines("\r\n\r\n"), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(splitLines("").empty());
}

TEST(FindIgnoreCase, MatchesNamesInAnyCase) {
  TempDir dir;
  writeRaw(dir.file("PALAVRAS.DAT"), "x");
  EXPECT_EQ(findIgnoreCase(dir.path(), "Palavras.Dat").filename(), "PALAVRAS.DAT");
  // With no match in any case, the asked-for name comes back unchanged.
  EXPECT_EQ(findIgnoreCase(dir.path(), "Outro.Dat").filename(), "Outro.Dat");
}

TEST(Recentes, EmptyListIsTwoLineEnds) {
  // The list always has four slots, and each empty slot still gets its own line end.
  EXPECT_EQ(formatarRecentes({}), "\r\n\r\n");
  EXPECT_EQ(formatarRecentes({"/a/b.qzc", "/c.qzc", "", ""}), "/a/b.qzc\r\n/c.qzc\r\n\r\n\r\n");
}

TEST(Recentes, ReadingStopsAtEmptyLineOrFourEntries) {
  TempDir dir;
  writeRaw(dir.file("r"), "a\r\nb\r\n\r\nc\r\n");
  // The empty line ends the list, so "c" after it is dropped and the missing slots are padded with
  // empty strings.
  EXPECT_EQ(lerRecentes(dir.file("r")), (ListaRecentes{"a", "b", "", ""}));
  writeRaw(dir.file("r"), "1\r\n2\r\n3\r\n4\r\n5\r\n");
  EXPECT_EQ(lerRecentes(dir.file("r")), (ListaRecentes{"1", "2", "3", "4"}));
  // The line is in single-byte Windows-1252 and comes back as UTF-8.
  writeRaw(dir.file("r"), "C:\\Jogos\\Cora\xE7\xE3o.qzc\r\n");  // written by the old program
  EXPECT_EQ(lerRecentes(dir.file("r"))[0], "C:\\Jogos\\Coração.qzc");
  EXPECT_EQ(lerRecentes(dir.file("missing")), ListaRecentes{});
}

TEST(Recentes, NewEntryGoesFirstWithoutCaseInsensitiveDuplicate) {
  const ListaRecentes old{"/j/A.qzc", "/j/Ação.qzc", "/j/C.qzc", "/j/D.qzc"};
  // A path that differs only in case, accented letters included, replaces the old entry instead of
  // being added twice.
  EXPECT_EQ(incluirRecente(old, "/j/AÇÃO.QZC"), (ListaRecentes{"/j/AÇÃO.QZC", "/j/A.qzc", "/j/C.qzc", "/j/D.qzc"}));
  // A new path goes first and pushes the fourth entry out.
  EXPECT_EQ(incluirRecente(old, "/j/E.qzc"), (ListaRecentes{"/j/E.qzc", "/j/A.qzc", "/j/Ação.qzc", "/j/C.qzc"}));
  EXPECT_EQ(incluirRecente({}, "/x"), (ListaRecentes{"/x", "", "", ""}));
  EXPECT_FALSE(mesmoCaminho("/j/日.qzc", "/j/本.qzc"));
  EXPECT_EQ(nomeDoArquivo("/home/u/jogo.qzc"), "jogo.qzc");
  EXPECT_EQ(nomeDoArquivo("C:\\x\\y.qzc"), "y.qzc");
}

TEST(Recordes, DefaultFileIsSixtyBytes) {
  TempDir dir;
  const auto file = dir.file("Recordes.Dat");
  const auto r = lerRecordesArquivo(file);
  EXPECT_EQ(r.nome[2], "Quiro Zembalotte");
  EXPECT_EQ(r.tempo[0], 60);
  const auto bytes = readFile(file);
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 60u);
  // A name is stored as a two-byte little-endian length followed by its bytes: 0x10, which is 16,
  // is the length of "Quiro Zembalotte".
  EXPECT_EQ(bytes->substr(0, 4), std::string("\x10\x00Qu", 4));
  // The last six bytes are three two-byte times of 60.
  EXPECT_EQ(bytes->substr(54), std::string("\x3C\x00\x3C\x00\x3C\x00", 6));
}

TEST(Recordes, RoundTripAndDamagedFiles) {
  TempDir dir;
  const auto file = dir.file("Recordes.Dat");
  Recordes r = recordesPadrao();
  r.nome[1] = "João";
  r.tempo[1] = -3;
  ASSERT_TRUE(gravarRecordesArquivo(file, r));
  const auto back = lerRecordesArquivo(file);
  EXPECT_EQ(back.nome[1], "João");
  EXPECT_EQ(back.tempo[1], -3);
  EXPECT_EQ(readFile(file)->size(), 60u - 16 + 4);  // "João" is four Windows-1252 bytes
  writeRaw(file, std::string("\xFF\xFF" "abc", 5));
  // A length prefix longer than the file makes the read fall back to the default times.
  EXPECT_EQ(lerRecordesArquivo(file).tempo[2], 60);
}

TEST(Recentes, PathWithALineBreakIsNotAdded) {
  // Written and read back it would be two entries and push the oldest one out.
  const ListaRecentes old{"/j/A.qzc", "/j/B.qzc", "/j/C.qzc", "/j/D.qzc"};
  for (const char* caminho : {"/j/um\ndois.qzc", "/j/um\rdois.qzc", "/j/fim.qzc\r\n"})
    EXPECT_EQ(incluirRecente(old, caminho), old) << caminho;
  TempDir dir;
  // Reading the file back gives the old list, since the path with a line break was never added.
  ASSERT_TRUE(gravarRecentesArquivo(dir.file("r"), incluirRecente(old, "/j/um\ndois.qzc")));
  EXPECT_EQ(lerRecentes(dir.file("r")), old);
}

TEST(Recentes, FailedWriteKeepsThePreviousList) {
  TempDir dir;
  const ListaRecentes old{"/j/A.qzc", "/j/B.qzc", "", ""};
  ASSERT_TRUE(gravarRecentesArquivo(dir.file("r"), old));
  simulateWriteFailure(ENOSPC);
  const WriteResult r = gravarRecentesArquivo(dir.file("r"), incluirRecente(old, "/j/C.qzc"));
  simulateWriteFailure(0);
  // The failed write reports the full disk, and the file still holds the previous list.
  EXPECT_EQ(r.failure, WriteFailure::DiskFull);
  EXPECT_EQ(lerRecentes(dir.file("r")), old);
}
