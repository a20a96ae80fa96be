#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "common/Files.h"
#include "common/Folders.h"
#include "support/Fakes.h"

using namespace common;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

void put(const fs::path& p, const std::string& data) { std::ofstream(p, std::ios::binary) << data; }
std::string get(const fs::path& p) { return readFile(p).value_or("<none>"); }

// Restores an environment variable on scope exit.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v, had_ = true;
  }
  ~EnvGuard() { had_ ? ::setenv(name_, old_.c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

}  // namespace

TEST(Folders, FollowXdgVariablesAndFallBackToHome) {
  EnvGuard h("HOME"), c("XDG_CONFIG_HOME"), d("XDG_DATA_HOME");
  ::setenv("HOME", "/home/ana", 1);
  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  ::setenv("XDG_DATA_HOME", "/dados", 1);
  EXPECT_EQ(configFolder("tramalex"), fs::path("/cfg/tramalex"));
  EXPECT_EQ(dataFolder("tramalex"), fs::path("/dados/tramalex"));
  // Unset or relative variables are ignored.
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("XDG_DATA_HOME", "relativo", 1);
  EXPECT_EQ(configFolder("brelmo"), fs::path("/home/ana/.config/brelmo"));
  EXPECT_EQ(dataFolder("brelmo"), fs::path("/home/ana/.local/share/brelmo"));
}

TEST(Folders, ProgramFoldersCreatesPrivateConfigAndDataFolders) {
  TempDir dir;
  EnvGuard c("XDG_CONFIG_HOME"), d("XDG_DATA_HOME");
  ::setenv("XDG_CONFIG_HOME", (dir.path() + "/c").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (dir.path() + "/d").c_str(), 1);
  const auto f = programFolders("rovavevu");
  EXPECT_TRUE(fs::is_directory(f.config));
  EXPECT_TRUE(fs::is_directory(f.data));
  EXPECT_EQ(fs::status(f.data).permissions(), fs::perms::owner_all);
  // In the build tree the shipped files stand beside the executable.
  EXPECT_EQ(f.shipped, executableDir());
}

class Shipped : public ::testing::Test {
 protected:
  TempDir dir;
  ProgramFolders f{dir.path() + "/cfg", dir.path() + "/data", dir.path() + "/share"};
  const std::vector<std::string> patterns{"Palavras.Dat", "*.CP"};

  void SetUp() override {
    fs::create_directories(f.data);
    fs::create_directories(f.shipped);
    put(f.shipped / "Palavras.Dat", "banco v1");
    put(f.shipped / "BICHOS.CP", "bichos v1");
    put(f.shipped / "FRUTAS.CP", "frutas v1");
    put(f.shipped / "Rovavevu", "executable");
    put(f.shipped / "tema.mid", "tune");
  }
  void update() {
    put(f.shipped / "Palavras.Dat", "banco v2");
    put(f.shipped / "BICHOS.CP", "bichos v2");
    put(f.shipped / "FRUTAS.CP", "frutas v2");
  }
};

TEST_F(Shipped, FirstStartCopiesOnlyMatchingFiles) {
  syncShippedFiles(f, patterns);
  EXPECT_EQ(get(f.data / "Palavras.Dat"), "banco v1");
  EXPECT_EQ(get(f.data / "BICHOS.CP"), "bichos v1");
  EXPECT_FALSE(fs::exists(f.data / "Rovavevu"));
  EXPECT_FALSE(fs::exists(f.data / "tema.mid"));
}

TEST_F(Shipped, UnchangedFollowsUpdateChangedDeletedAndAddedStay) {
  syncShippedFiles(f, patterns);
  put(f.data / "BICHOS.CP", "bichos do usuario");  // changed
  fs::remove(f.data / "FRUTAS.CP");                  // deleted
  put(f.data / "MEUS.CP", "lista nova");             // added
  update();
  syncShippedFiles(f, patterns);
  EXPECT_EQ(get(f.data / "Palavras.Dat"), "banco v2");
  EXPECT_EQ(get(f.data / "BICHOS.CP"), "bichos do usuario");
  EXPECT_FALSE(fs::exists(f.data / "FRUTAS.CP"));
  EXPECT_EQ(get(f.data / "MEUS.CP"), "lista nova");
  // Later starts change nothing more, and a second update still respects the choices.
  put(f.shipped / "Palavras.Dat", "banco v3");
  put(f.shipped / "FRUTAS.CP", "frutas v3");
  syncShippedFiles(f, patterns);
  EXPECT_EQ(get(f.data / "Palavras.Dat"), "banco v3");
  EXPECT_EQ(get(f.data / "BICHOS.CP"), "bichos do usuario");
  EXPECT_FALSE(fs::exists(f.data / "FRUTAS.CP"));
}

TEST_F(Shipped, FilesCopiedInFromAnOldInstallationAreKept) {
  // Before the first start the user copies an old database in, under another case.
  put(f.data / "PALAVRAS.DAT", "banco antigo");
  syncShippedFiles(f, patterns);
  EXPECT_EQ(get(f.data / "PALAVRAS.DAT"), "banco antigo");
  EXPECT_FALSE(fs::exists(f.data / "Palavras.Dat"));
  update();
  syncShippedFiles(f, patterns);
  EXPECT_EQ(get(f.data / "PALAVRAS.DAT"), "banco antigo");
}

TEST_F(Shipped, DamagedRecordOnlyForgetsWhatItCannotRead) {
  syncShippedFiles(f, patterns);
  const auto record = f.data / kShippedRecord;
  put(record, get(record) + "lixo\nzz\n\xff\xfe sem sentido\n");
  fs::remove(f.data / "FRUTAS.CP");
  update();
  syncShippedFiles(f, patterns);
  EXPECT_EQ(get(f.data / "Palavras.Dat"), "banco v2");
  EXPECT_FALSE(fs::exists(f.data / "FRUTAS.CP"));
  // A record that is garbage as a whole counts as a first start, keeping every user file.
  put(record, std::string(5000, '\0'));
  put(f.data / "BICHOS.CP", "bichos do usuario");
  syncShippedFiles(f, patterns);
  EXPECT_EQ(get(f.data / "BICHOS.CP"), "bichos do usuario");
  EXPECT_EQ(get(f.data / "FRUTAS.CP"), "frutas v2");
}

TEST_F(Shipped, SameFolderOrMissingFoldersDoNothing) {
  syncShippedFiles(ProgramFolders::inOne(f.shipped), patterns);
  EXPECT_FALSE(fs::exists(f.shipped / kShippedRecord));
  ProgramFolders missing{dir.path() + "/x", dir.path() + "/nao/existe", dir.path() + "/share"};
  syncShippedFiles(missing, patterns);  // the data folder cannot be written: nothing breaks
  EXPECT_FALSE(fs::exists(missing.data));
}
