// The atomic writer under the ways a save can go wrong: read-only files and folders,
// links, long names, a full disk, a kill in the middle of the write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "common/Files.h"
#include "support/Fakes.h"
#include "support/Processo.h"

using namespace common;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

void escrever(const std::string& caminho, const std::string& dados) {
  std::ofstream(caminho, std::ios::binary) << dados;
}

std::set<std::string> nomes(const std::string& pasta) {
  std::set<std::string> n;
  for (const auto& e : fs::directory_iterator(pasta)) n.insert(e.path().filename().string());
  return n;
}

mode_t modo(const std::string& caminho) {
  struct stat st {};
  ::stat(caminho.c_str(), &st);
  return st.st_mode & 07777;
}

void envelhecer(const std::string& caminho, int segundos) {
  struct timeval t[2];
  ::gettimeofday(&t[0], nullptr);
  t[0].tv_sec -= segundos;
  t[1] = t[0];
  ::lutimes(caminho.c_str(), t);
}

}  // namespace

TEST(GravacaoAtomica, ReadOnlyFileIsRefusedAndLeftUntouched) {
  // Root passes every permission check, so the writer reads the mode itself.
  TempDir dir;
  const auto arquivo = dir.file("Palavras.Dat");
  escrever(arquivo, "antigo");
  ::chmod(arquivo.c_str(), 0444);
  const WriteResult r = tryWriteFileAtomic(arquivo, "novo");
  EXPECT_EQ(r.failure, WriteFailure::ReadOnlyFile);
  EXPECT_EQ(readFile(arquivo), "antigo");
  EXPECT_EQ(modo(arquivo), 0444u);
  EXPECT_EQ(nomes(dir.path()), std::set<std::string>{"Palavras.Dat"});
}

TEST(GravacaoAtomica, ReplacedFileKeepsItsModeWhateverTheUmask) {
  TempDir dir;
  for (const mode_t m : {0600u, 0640u, 0755u, 0666u}) {
    const auto arquivo = dir.file("a.qzc");
    escrever(arquivo, "antigo");
    ::chmod(arquivo.c_str(), m);
    const mode_t antes = ::umask(077);
    const bool ok = writeFileAtomic(arquivo, "novo");
    ::umask(antes);
    ASSERT_TRUE(ok) << std::oct << m;
    EXPECT_EQ(modo(arquivo), m);
    EXPECT_EQ(readFile(arquivo), "novo");
  }
}

TEST(GravacaoAtomica, SavingThroughALinkReplacesTheFileItPointsTo) {
  TempDir dir;
  fs::create_directory(dir.file("jogos"));
  fs::create_directory(dir.file("atalhos"));
  const auto alvo = dir.file("jogos/real.qzc");
  escrever(alvo, "antigo");
  ::chmod(alvo.c_str(), 0600);
  // A relative link, through a second link: each resolves from its own folder.
  fs::create_symlink("../jogos/real.qzc", dir.file("atalhos/meio.qzc"));
  fs::create_symlink("meio.qzc", dir.file("atalhos/jogo.qzc"));
  ASSERT_TRUE(writeFileAtomic(dir.file("atalhos/jogo.qzc"), "novo"));
  EXPECT_TRUE(fs::is_symlink(dir.file("atalhos/jogo.qzc")));
  EXPECT_TRUE(fs::is_symlink(dir.file("atalhos/meio.qzc")));
  EXPECT_EQ(readFile(alvo), "novo");
  EXPECT_EQ(modo(alvo), 0600u);
  EXPECT_EQ(nomes(dir.file("atalhos")), (std::set<std::string>{"jogo.qzc", "meio.qzc"}));
  EXPECT_EQ(nomes(dir.file("jogos")), std::set<std::string>{"real.qzc"});

  // A link to a file not yet created creates it where the link points.
  fs::create_symlink(dir.file("jogos/novo.qzc"), dir.file("atalhos/novo.qzc"));
  ASSERT_TRUE(writeFileAtomic(dir.file("atalhos/novo.qzc"), "x"));
  EXPECT_TRUE(fs::is_symlink(dir.file("atalhos/novo.qzc")));
  EXPECT_EQ(readFile(dir.file("jogos/novo.qzc")), "x");

  // A loop of links is a failure, not a hang.
  fs::create_symlink("laco2", dir.file("laco1"));
  fs::create_symlink("laco1", dir.file("laco2"));
  EXPECT_FALSE(writeFileAtomic(dir.file("laco1"), "x"));
}

TEST(GravacaoAtomica, AnyNameTheFileSystemAcceptsCanBeSaved) {
  TempDir dir;
  for (const std::size_t tamanho : {240u, 245u, 250u, 255u}) {
    const std::string nome = std::string(tamanho - 4, 'j') + ".qzc";
    ASSERT_TRUE(writeFileAtomic(dir.file(nome), "primeiro")) << tamanho;
    ASSERT_TRUE(writeFileAtomic(dir.file(nome), "segundo")) << tamanho;
    EXPECT_EQ(readFile(dir.file(nome)), "segundo");
  }
  EXPECT_EQ(nomes(dir.path()).size(), 4u);
  const WriteResult r = tryWriteFileAtomic(dir.file(std::string(256, 'j')), "x");
  EXPECT_EQ(r.failure, WriteFailure::NameTooLong);
}

TEST(GravacaoAtomica, KillDuringTheWriteKeepsTheOldFileAndLeavesNothingBehind) {
  // A file-size limit makes the kernel kill the writer with SIGXFSZ in the middle of its
  // write: the same as a kill at the worst moment, but at a known point.
  TempDir dir;
  const auto arquivo = dir.file("jogo.qzc");
  escrever(arquivo, "antigo");
  for (int i = 0; i < 3; ++i) {
    const int fim = testing_support::emProcessoFilho([&] {
      const rlimit limite{4096, 4096}, semCore{0, 0};
      ::setrlimit(RLIMIT_FSIZE, &limite);
      ::setrlimit(RLIMIT_CORE, &semCore);  // the kill must not leave a core file either
      ::signal(SIGXFSZ, SIG_DFL);
      return writeFileAtomic(arquivo, std::string(1 << 20, 'n')) ? 0 : 1;
    });
    EXPECT_EQ(fim, 128 + SIGXFSZ);
  }
  EXPECT_EQ(readFile(arquivo), "antigo");
  EXPECT_EQ(nomes(dir.path()), std::set<std::string>{"jogo.qzc"});
}

TEST(GravacaoAtomica, FullDiskIsReportedAndKeepsTheOldFile) {
  TempDir dir;
  const auto arquivo = dir.file("jogo.qzc");
  escrever(arquivo, "antigo");
  const int fim = testing_support::emProcessoFilho([&] {
    const rlimit limite{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    ::signal(SIGXFSZ, SIG_IGN);
    const WriteResult r = tryWriteFileAtomic(arquivo, std::string(1 << 20, 'n'));
    return r.failure == WriteFailure::DiskFull ? 0 : 1;
  });
  EXPECT_EQ(fim, 0);
  EXPECT_EQ(readFile(arquivo), "antigo");
  EXPECT_EQ(nomes(dir.path()), std::set<std::string>{"jogo.qzc"});
}

TEST(GravacaoAtomica, ReadOnlyFolderIsReportedAndKeepsTheOldFile) {
  TempDir dir;
  const auto pasta = dir.file("protegida");
  fs::create_directory(pasta);
  const auto arquivo = pasta + "/jogo.qzc";
  escrever(arquivo, "antigo");
  ::chmod(arquivo.c_str(), 0666);
  ::chmod(pasta.c_str(), 0555);
  ::chmod(dir.path().c_str(), 0755);
  const int fim = testing_support::emProcessoFilho([&] {
    if (!testing_support::deixarDeSerRoot()) return 2;
    const bool antigoIntacto = tryWriteFileAtomic(arquivo, "novo").failure == WriteFailure::ReadOnlyFolder;
    const bool novoRecusado = tryWriteFileAtomic(pasta + "/outro.qzc", "x").failure == WriteFailure::ReadOnlyFolder;
    return antigoIntacto && novoRecusado ? 0 : 1;
  });
  ::chmod(pasta.c_str(), 0755);
  EXPECT_EQ(fim, 0);
  EXPECT_EQ(readFile(arquivo), "antigo");
  EXPECT_EQ(nomes(pasta), std::set<std::string>{"jogo.qzc"});
}

TEST(GravacaoAtomica, StaleTemporaryFilesAreRemovedFreshOnesAndOthersKept) {
  TempDir dir;
  const std::vector<std::string> velhos = {".qztmp-0123456789ab", ".jogo.qzc.tmp123456", ".jogo.qzc.tmp7"};
  const std::vector<std::string> ficam = {
      ".qztmp-ba9876543210",   // fresh: another instance may be saving right now
      ".outro.qzc.tmp123456",  // the old writer's file of another name
      ".qztmp-0123456789abX",  // not one of our names
      "notas.txt",
  };
  for (const auto& n : velhos) escrever(dir.file(n), "x");
  for (const auto& n : ficam) escrever(dir.file(n), "x");
  for (const auto& n : velhos) envelhecer(dir.file(n), 3600);
  envelhecer(dir.file(".outro.qzc.tmp123456"), 3600);
  envelhecer(dir.file(".qztmp-0123456789abX"), 3600);
  envelhecer(dir.file("notas.txt"), 3600);
  ASSERT_TRUE(writeFileAtomic(dir.file("jogo.qzc"), "novo"));
  std::set<std::string> esperado(ficam.begin(), ficam.end());
  esperado.insert("jogo.qzc");
  EXPECT_EQ(nomes(dir.path()), esperado);
}

TEST(GravacaoAtomica, FoldersFifosAndDevicesAreNotFiles) {
  TempDir dir;
  const auto fifo = dir.file("fila");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Neither call may block waiting for the other end.
  EXPECT_FALSE(readFile(fifo));
  EXPECT_EQ(tryWriteFileAtomic(fifo, "x").failure, WriteFailure::NotAFile);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(tryWriteFileAtomic(dir.path(), "x").failure, WriteFailure::NotAFile);
  EXPECT_FALSE(readFile("/dev/zero"));
}

TEST(GravacaoAtomica, SimulatedFailureLeavesTheFileAlone) {
  TempDir dir;
  const auto arquivo = dir.file("a");
  escrever(arquivo, "antigo");
  simulateWriteFailure(ENOSPC);
  const WriteResult r = tryWriteFileAtomic(arquivo, "novo");
  simulateWriteFailure(0);
  EXPECT_EQ(r.failure, WriteFailure::DiskFull);
  EXPECT_EQ(readFile(arquivo), "antigo");
  EXPECT_TRUE(writeFileAtomic(arquivo, "novo"));
}

namespace {

// The writer's durability calls, recorded in order and failed on request.
struct Chamadas {
  std::vector<std::string> ordem;
  int falharRename = 0, falharLink = 0, falharFsyncArquivo = 0;
};
Chamadas* g_chamadas = nullptr;

bool ehPasta(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}
int falhar(int erro) {
  errno = erro;
  return -1;
}
int fsyncGravado(int fd) {
  const bool pasta = ehPasta(fd);
  g_chamadas->ordem.push_back(pasta ? "fsync pasta" : "fsync arquivo");
  if (!pasta && g_chamadas->falharFsyncArquivo) return falhar(g_chamadas->falharFsyncArquivo);
  return ::fsync(fd);
}
int renameGravado(int a, const char* de, int b, const char* para) {
  g_chamadas->ordem.push_back("nome");
  if (g_chamadas->falharRename) return falhar(g_chamadas->falharRename);
  return ::renameat(a, de, b, para);
}
int linkGravado(int a, const char* de, int b, const char* para, int flags) {
  g_chamadas->ordem.push_back("link");
  if (g_chamadas->falharLink) return falhar(g_chamadas->falharLink);
  return ::linkat(a, de, b, para, flags);
}
const DurabilityCalls kGravadas{fsyncGravado, renameGravado, linkGravado};

struct ComChamadasGravadas {
  explicit ComChamadasGravadas(Chamadas& c) {
    g_chamadas = &c;
    setDurabilityCalls(&kGravadas);
  }
  ~ComChamadasGravadas() {
    setDurabilityCalls(nullptr);
    g_chamadas = nullptr;
  }
};

}  // namespace

// A power cut leaves the old file or the new one, never an empty one: the new data are on
// the disk before the new name replaces the old, and the folder is flushed after it.
TEST(GravacaoAtomica, DataReachTheDiskBeforeTheNameReplacesTheOldFile) {
  TempDir dir;
  for (const bool existe : {false, true}) {
    SCOPED_TRACE(existe ? "substitui" : "novo");
    const auto arquivo = dir.file(existe ? "velho.qzc" : "novo.qzc");
    if (existe) escrever(arquivo, "antigo");
    Chamadas c;
    {
      ComChamadasGravadas g(c);
      ASSERT_TRUE(writeFileAtomic(arquivo, "novo"));
    }
    EXPECT_EQ(readFile(arquivo), "novo");
    // The step that puts the data under the file's name is the last link or rename.
    const auto dados = std::find(c.ordem.begin(), c.ordem.end(), "fsync arquivo");
    const auto nome = std::find_if(c.ordem.rbegin(), c.ordem.rend(), [](const std::string& s) {
                        return s == "nome" || s == "link";
                      }).base() - 1;
    const auto pasta = std::find(c.ordem.begin(), c.ordem.end(), "fsync pasta");
    ASSERT_NE(dados, c.ordem.end()) << testing::PrintToString(c.ordem);
    ASSERT_NE(pasta, c.ordem.end()) << testing::PrintToString(c.ordem);
    EXPECT_LT(dados, nome) << testing::PrintToString(c.ordem);
    EXPECT_LT(nome, pasta) << testing::PrintToString(c.ordem);
  }
}

// Whichever step fails, the old file stays whole and no temporary file is left behind.
TEST(GravacaoAtomica, AFailedStepLeavesTheOldFileAndNoTemporary) {
  struct Caso {
    const char* nome;
    bool existe;
    void (*preparar)(Chamadas&);
  };
  const Caso casos[] = {
      {"rename falha", true, [](Chamadas& c) { c.falharRename = EIO; }},
      {"link falha, substituindo", true, [](Chamadas& c) { c.falharLink = EIO; }},
      {"link falha, arquivo novo", false, [](Chamadas& c) { c.falharLink = ENOSPC; }},
      {"fsync dos dados falha", true, [](Chamadas& c) { c.falharFsyncArquivo = EIO; }},
      {"fsync dos dados falha, arquivo novo", false, [](Chamadas& c) { c.falharFsyncArquivo = EIO; }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TempDir dir;
    const auto arquivo = dir.file("jogo.qzc");
    if (caso.existe) escrever(arquivo, "antigo");
    Chamadas c;
    caso.preparar(c);
    WriteResult r;
    {
      ComChamadasGravadas g(c);
      r = tryWriteFileAtomic(arquivo, "novo");
    }
    EXPECT_FALSE(r);
    if (caso.existe) {
      EXPECT_EQ(readFile(arquivo), "antigo");
      EXPECT_EQ(nomes(dir.path()), std::set<std::string>{"jogo.qzc"});
    } else {
      EXPECT_EQ(nomes(dir.path()), std::set<std::string>{});
    }
  }
}
