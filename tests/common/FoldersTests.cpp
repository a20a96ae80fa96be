#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <fstream>
#include <functional>

#include "common/Files.h"
#include "common/Folders.h"
#include "common/TextosArquivos.h"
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

// Only regular files of the user's own are written: a link at a shipped file's name, or a
// record that is a link, never makes the program write where the link points.
TEST_F(Shipped, LinksAreNeverWrittenThroughAndABrokenRecordIsReplaced) {
  const fs::path fora = dir.path() + "/fora";
  fs::create_directories(fora);
  put(fora / "alvo", "de outra pessoa");
  fs::create_symlink(fora / "alvo", f.data / kShippedRecord);
  fs::create_symlink(fora / "nao-existe.CP", f.data / "FRUTAS.CP");  // dangling
  EXPECT_TRUE(syncShippedFiles(f, patterns));
  EXPECT_EQ(get(fora / "alvo"), "de outra pessoa");
  EXPECT_FALSE(fs::exists(fora / "nao-existe.CP"));
  EXPECT_TRUE(fs::is_symlink(f.data / "FRUTAS.CP"));  // the user's arrangement stays
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f.data / kShippedRecord)));
  EXPECT_EQ(get(f.data / "BICHOS.CP"), "bichos v1");

  // A FIFO, an empty folder or a folder with something in it at the record's name: each is
  // replaced by a good record, so a list the user deleted stays deleted.
  for (const char* kind : {"fifo", "pasta vazia", "pasta cheia"}) {
    SCOPED_TRACE(kind);
    const fs::path record = f.data / kShippedRecord;
    fs::remove_all(record);
    fs::remove_all(fs::path(record) += ".pasta");
    if (std::string(kind) == "fifo") {
      ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    } else {
      fs::create_directory(record);
      if (std::string(kind) == "pasta cheia") put(record / "dentro", "x");
    }
    EXPECT_TRUE(syncShippedFiles(f, patterns));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record)));
    fs::remove(f.data / "BICHOS.CP");
    EXPECT_TRUE(syncShippedFiles(f, patterns));
    EXPECT_FALSE(fs::exists(f.data / "BICHOS.CP"));
    put(f.data / "BICHOS.CP", "bichos v1");
  }
  EXPECT_EQ(get(f.data / ".shipped.pasta/dentro"), "x");  // moved aside, not deleted
}

// A data folder that takes no copy (a full disk, a read-only or missing folder) leaves the
// game playable from the installed files, and the player is told once where and why.
TEST_F(Shipped, DataFolderThatCannotBeWrittenPlaysFromTheInstalledFiles) {
  struct Caso {
    const char* nome;
    std::function<ProgramFolders()> preparar;
    const char* motivo;
  };
  const Caso casos[] = {
      {"disco cheio",
       [&] {
         simulateWriteFailure(ENOSPC);
         return f;
       },
       "Não há espaço suficiente no disco"},
      {"pasta que não pode ser criada",
       [&] {
         put(dir.path() + "/arquivo", "");
         return ProgramFolders{f.config, dir.path() + "/arquivo/rovavevu", f.shipped};
       },
       "A pasta não existe."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const ProgramFolders antes = c.preparar();
    const SyncResult r = syncShippedFiles(antes, patterns);
    simulateWriteFailure(0);
    EXPECT_FALSE(r);
    const ProgramFolders depois = afterSync(antes, r);
    EXPECT_EQ(depois.words(), f.shipped);
    EXPECT_EQ(depois.data, antes.data);  // best times and recent files stay where they belong
    const auto aviso = textos::avisoPastaDados(r, depois);
    ASSERT_TRUE(aviso.has_value());
    EXPECT_TRUE(aviso->starts_with("'" + pathToUtf8(antes.data) + "'\r\r")) << *aviso;
    EXPECT_NE(aviso->find("arquivos instalados"), std::string::npos) << *aviso;
    EXPECT_NE(aviso->find(c.motivo), std::string::npos) << *aviso;
  }

  // The user's own files in a folder that cannot take the rest are still the ones played.
  put(f.data / "MEUS.CP", "minha lista");
  simulateWriteFailure(EROFS);
  const SyncResult r = syncShippedFiles(f, patterns);
  simulateWriteFailure(0);
  EXPECT_EQ(afterSync(f, r).words(), f.data);
  EXPECT_NE(textos::avisoPastaDados(r, afterSync(f, r)).value_or("").find("não aparece no jogo"), std::string::npos);

  // Every write went well: nothing to say.
  fs::remove_all(f.data);
  fs::create_directories(f.data);
  const SyncResult ok = syncShippedFiles(f, patterns);
  EXPECT_TRUE(ok);
  EXPECT_EQ(afterSync(f, ok).words(), f.data);
  EXPECT_FALSE(textos::avisoPastaDados(ok, afterSync(f, ok)).has_value());
}

// The first-run copy runs on a thread of its own; whoever reads the word files waits for it,
// and when it fails they read the installed files.
TEST_F(Shipped, TheCopyOnItsOwnThreadIsWaitedForByTheWordFiles) {
  {
    // Never started: the first reader makes it.
    ProgramFolders pastas = f;
    const auto copia = ShippedCopy::attach(pastas, patterns);
    EXPECT_EQ(pastas.words(), f.data);
    EXPECT_EQ(get(f.data / "BICHOS.CP"), "bichos v1");
  }
  for (const int erro : {0, ENOSPC}) {
    SCOPED_TRACE(erro);
    fs::remove_all(f.data);
    fs::create_directories(f.data);
    ProgramFolders pastas = f;
    const auto copia = ShippedCopy::attach(pastas, patterns);
    int chamadas = 0;
    std::optional<SyncResult> resultado;
    std::optional<ProgramFolders> depois;
    simulateWriteFailure(erro);
    copia->start([&](const SyncResult& r, const ProgramFolders& p) {
      ++chamadas;
      resultado = r;
      depois = p;
    });
    const fs::path palavras = pastas.words();
    copia->join();
    simulateWriteFailure(0);
    EXPECT_EQ(chamadas, 1);
    ASSERT_TRUE(resultado && depois);
    EXPECT_FALSE(depois->pendingCopy);
    if (erro == 0) {
      EXPECT_TRUE(*resultado);
      EXPECT_EQ(palavras, f.data);
      EXPECT_EQ(get(f.data / "Palavras.Dat"), "banco v1");  // complete once words() answered
      EXPECT_EQ(depois->words(), f.data);
    } else {
      EXPECT_FALSE(*resultado);
      EXPECT_EQ(palavras, f.shipped);
      EXPECT_EQ(depois->words(), f.shipped);
      EXPECT_TRUE(textos::avisoPastaDados(*resultado, *depois).has_value());
    }
  }
}

TEST_F(Shipped, ARecordThatCannotBeWrittenIsSaid) {
  // A folder at the record's name that can neither be removed nor moved aside.
  const fs::path record = f.data / kShippedRecord;
  fs::create_directories(record);
  put(record / "dentro", "x");
  fs::create_directories(fs::path(record) += ".pasta");
  put(fs::path(record) += ".pasta/outro", "y");
  const SyncResult r = syncShippedFiles(f, patterns);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.step, SyncResult::Step::Record);
  EXPECT_EQ(afterSync(f, r).words(), f.data);  // the copies are in place
  const auto aviso = textos::avisoPastaDados(r, afterSync(f, r));
  ASSERT_TRUE(aviso.has_value());
  EXPECT_TRUE(aviso->starts_with("'" + pathToUtf8(record) + "'\r\r")) << *aviso;
  EXPECT_NE(aviso->find("os arquivos que você apagou podem voltar"), std::string::npos) << *aviso;
}

// The one-copy lock lives only in a folder of the user's own: a runtime folder that another
// user made (or anyone can write) is passed over for one in the user's cache folder.
TEST(Folders, PrivateRuntimeFolderIsTheUsersOwnOrNone) {
  TempDir dir;
  EnvGuard rt("XDG_RUNTIME_DIR"), cache("XDG_CACHE_HOME");
  const fs::path proprio = dir.path() + "/rt";
  fs::create_directories(proprio);
  fs::permissions(proprio, fs::perms::owner_all, fs::perm_options::replace);
  ::setenv("XDG_RUNTIME_DIR", proprio.c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (dir.path() + "/cache").c_str(), 1);
  EXPECT_EQ(privateRuntimeFolder("jogo"), proprio);

  const fs::path aberto = dir.path() + "/aberto";
  fs::create_directories(aberto);
  fs::permissions(aberto, fs::perms::all, fs::perm_options::replace);
  const fs::path alheio = dir.path() + "/alheio";
  fs::create_directories(alheio);
  fs::permissions(alheio, fs::perms::owner_all, fs::perm_options::replace);
  // Tests run as root in CI: the folder then really belongs to another user.
  const bool deOutro = ::chown(alheio.c_str(), 65534, 65534) == 0;
  for (const fs::path& ruim : {aberto, alheio, fs::path(dir.path() + "/nao-existe"), fs::path("relativo")}) {
    if (ruim == alheio && !deOutro) continue;
    SCOPED_TRACE(ruim.string());
    ::setenv("XDG_RUNTIME_DIR", ruim.c_str(), 1);
    const auto pasta = privateRuntimeFolder("jogo");
    ASSERT_EQ(pasta, fs::path(dir.path() + "/cache/jogo"));
    EXPECT_EQ(fs::status(*pasta).permissions(), fs::perms::owner_all);
  }
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(privateRuntimeFolder("jogo"), fs::path(dir.path() + "/cache/jogo"));
  // No folder of the user's own can be had at all.
  put(dir.path() + "/um-arquivo", "");
  ::setenv("XDG_CACHE_HOME", (dir.path() + "/um-arquivo").c_str(), 1);
  EXPECT_FALSE(privateRuntimeFolder("jogo").has_value());
}
