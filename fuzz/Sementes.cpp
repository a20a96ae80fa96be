// Writes the starting corpus of each fuzz target into fuzz/corpus/<target>: files as the
// programs write them, plus small crafted ones at the edges of each format. Run once when a
// format changes: `ninja -C build qz_fuzz_sementes && build/fuzz/qz_fuzz_sementes fuzz/corpus
// build/bin`. The fuzzer then adds what it finds.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/Files.h"
#include "common/Random.h"
#include "common/Recentes.h"
#include "common/Recordes.h"
#include "common/Win1252.h"
#include "crossword/core/ArquivoPCP.h"
#include "crossword/core/ArquivoQZC.h"
#include "crossword/core/BancoPalavras.h"
#include "crossword/core/Gerador.h"
#include "crossword/core/Regras.h"
#include "screen_saver/core/SSzurpaModulo.h"
#include "wordsearch/core/Gerador.h"
#include "wordsearch/core/ListaCP.h"
#include "wordsearch/core/Modelo.h"
#include "wordsearch/core/Salvo.h"

namespace fs = std::filesystem;

namespace {

// Root of the corpus tree; main must set it before any call to semente.
fs::path g_raiz;

// Creates the target's folder if needed and overwrites the file with the bytes as given, with no
// newline translation.
void semente(const char* alvo, const std::string& nome, const std::string& dados) {
  fs::create_directories(g_raiz / alvo);
  std::ofstream(g_raiz / alvo / nome, std::ios::binary) << dados;
}

class Sequencia final : public common::IRandom {
 public:
  // The seed is ignored, so every run yields the same sequence and rewrites identical corpus
  // files.
  void seed(float) override {}
  float next() override {
    // A 64-bit linear congruential step; the top bits are used because the low bits of such a
    // generator repeat with short periods, and the modulo gives steps of one millionth in [0, 1).
    estado_ = estado_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<float>((estado_ >> 40) % 1000000) / 1000000.0f;
  }

 private:
  unsigned long long estado_ = 42;
};

class Relogio final : public common::IClock {
 public:
  // Time advances 0.001 per call and sleeps return at once, so generation never waits and runs the
  // same way each time.
  float now() override { return t_ += 0.001f; }
  void sleepMs(int) override {}

 private:
  float t_ = 40000.0f;
};

struct SemCriando final : rovavevu::ICriando {
  int valor = 0;
  int valorProgresso() const override { return valor; }
  void definirProgresso(int v) override { valor = v; }
  void exibirQuadro(int) override {}
};

struct SemEventos final : common::IEventPump {
  void processEvents() override {}
};

// Returns at most the first n bytes; n past the end yields the whole string.
std::string corte(const std::string& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

// Needs at least kPalavras records in banco, because the custom set below indexes that many.
void cruzadas(const std::vector<rovavevu::RegistroPalavra>& banco) {
  using namespace rovavevu;
  Sequencia random;
  Relogio relogio;
  SemCriando criando;
  SemEventos eventos;
  Estado e;
  // Retries until an attempt reports Concluida; the state of random and relogio carries over
  // between attempts.
  while (tentarCruzada(e, banco, {random, relogio, criando, eventos}) != ResultadoTentativa::Concluida) {
  }
  ReorganizarIdentificadores(e);
  e.CruzadaAtiva = kTrue;
  e.Dificuldade = 2;
  e.Resolvida[3] = kTrue;
  e.GradeSocorro[5][5] = 255;
  const std::string qzc = codificarQZC(e, 300.0f, "Data: 13/12/2026 - 12:00:00", "/home/jogador/jogo.qzc");
  semente("qzc", "jogo.qzc", qzc);
  std::string v30 = qzc;
  // Overwrites the three bytes at offset 41 (4 + 37) with "3.0", so the corpus holds a variant
  // that differs from the game only there.
  v30.replace(4 + 37, 3, "3.0");
  semente("qzc", "versao30.qzc", v30);
  // Truncated copies, half the file and the first 44 bytes, start the fuzzer on inputs that end
  // early.
  semente("qzc", "cortado.qzc", corte(qzc, qzc.size() / 2));
  semente("qzc", "cabecalho.qzc", corte(qzc, 44));

  ConjuntoPersonalizado p;
  // Fills every custom slot from the first records of the bank, with spaces trimmed from each
  // field.
  for (int i = 0; i < kPalavras; ++i) {
    const auto& r = banco[static_cast<std::size_t>(i)];
    p[i] = {common::trimSpaces(r.Palavra), common::trimSpaces(r.DicaFacil), common::trimSpaces(r.DicaMedia),
            common::trimSpaces(r.DicaDificil)};
  }
  const std::string pcp = codificarPCP(p);
  semente("pcp", "meu.pcp", pcp);
  semente("pcp", "cortado.pcp", corte(pcp, pcp.size() / 3));
}

void cacaPalavras(const cacapalavras::Palavras& pool) {
  using namespace cacapalavras;
  Sequencia random;
  Relogio relogio;
  // One game of each size: the small one at difficulty 1 and the expanded one at difficulty 3.
  for (bool expandido : {false, true}) {
    Estado e;
    limparModelo(e);
    ParametrosGeracao p;
    p.expandido = expandido;
    p.dificuldade = expandido ? 3 : 1;
    // The callback passed always returns false.
    gerarCacaPalavras(e, pool, p, random, relogio, [](int) { return false; });
    e.JogoAtivo = common::kTrue;
    // One word is marked found, and the count is set to match that single flag.
    e.TabelaPalavras[2].Encontrada = common::kTrue;
    e.PalavrasEncontradas = 1;
    const std::string cp2 = codificarCP2(e, 40120.0f, formatarDataHora(13, 12, 2026, 12, 0, 0));
    semente("cp2", expandido ? "grande.cp2" : "pequeno.cp2", cp2);
    if (expandido) semente("cp2", "cortado.cp2", corte(cp2, cp2.size() / 2));
  }
  // The first 40 words of the pool; main has already checked that it holds at least 40.
  semente("cp", "lista.CP", codificarListaCP({pool.begin(), pool.begin() + 40}));
  semente("cp", "uma.CP", codificarListaCP({"CASA"}));
  // Raw byte seeds written as given, next to the lists that codificarListaCP produces.
  semente("cp", "negativa.CP", std::string("\xFF\xFF", 2));
  semente("cp", "grande.CP", std::string("\x81\x3E", 2));
  semente("cp", "curta.CP", std::string("\x02\x00\x04\x00" "CASA", 8));
  semente("tipotela", "TipoTela.CFG", codificarTipoTela(TipoTela{}));
  // Twenty bytes of one repeated value.
  semente("tipotela", "curto.CFG", std::string(20, '\x02'));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: %s <fuzz/corpus> <pasta bin do build>\n", argv[0]);
    return 2;
  }
  // Both arguments are taken as given; directories under the root are created on demand by
  // semente.
  g_raiz = argv[1];
  const fs::path bin = argv[2];

  // The shipped word database: a slice of it, and the edges of the record count.
  const auto banco = common::readFile(bin / "Rovavevu" / "Palavras.Dat", 64u << 20);
  // 64u << 20 is 64 MiB, passed to readFile as its size bound.
  if (!banco) {
    std::fprintf(stderr, "Palavras.Dat não encontrado em %s\n", (bin / "Rovavevu").c_str());
    return 1;
  }
  // Taking 128 bytes as one record, these keep 60 records, exactly 26 (kPalavras), one and a half,
  // and none.
  semente("palavras_dat", "inicio.Dat", corte(*banco, 60 * 128));
  semente("palavras_dat", "vinte_e_seis.Dat", corte(*banco, 26 * 128));
  semente("palavras_dat", "meio_registro.Dat", corte(*banco, 128 + 64));
  semente("palavras_dat", "vazio.Dat", "");
  // The whole bank is decoded, so cruzadas gets every record and not just one of the slices.
  cruzadas(rovavevu::decodificarBanco(*banco));

  semente("rovavevu_cfg", "Rovavevu.CFG", rovavevu::formatarConfiguracao(rovavevu::configuracaoPadrao(true, "/home/j")));
  semente("rovavevu_cfg", "estranho.CFG", "-1\r\n300\r\ncom som\r\n\r\n\r\n");
  semente("recentes", "Recentes.Dat", common::formatarRecentes({"/home/j/a.qzc", "/home/j/Ação.qzc", "", ""}));
  semente("recentes", "antigo.Dat", "C:\\Jogos\\Cora\xE7\xE3o.qzc\r\nC:\\b.qzc\r\n\r\n\r\n");
  semente("recentes", "vazio.Dat", "\r\n\r\n");
  common::Recordes r = common::recordesPadrao();
  // Beside the defaults, a name with a non-ASCII letter and a negative time.
  r.nome[1] = "João";
  r.tempo[2] = -3;
  semente("recordes", "Recordes.Dat", common::codificarRecordes(r));
  semente("recordes", "padrao.Dat", common::codificarRecordes(common::recordesPadrao()));
  semente("qzx", "Brelmo.QZx", brelmo::codificar(brelmo::Configuracao{}));
  // Eight extra bytes past the encoded default settings.
  semente("qzx", "longo.QZx", brelmo::codificar(brelmo::Configuracao{}) + std::string(8, 'x'));
  semente("qzx", "curto.QZx", std::string("\xFF\xFF\x00\x00\xFF", 5));

  cacapalavras::Palavras pool;
  // Gathers words from the *.CP lists in directory order; the size check runs after each whole
  // list, so the pool may end up well above 400.
  for (const auto& e : fs::directory_iterator(bin / "Tramalex")) {
    if (e.path().extension() != ".CP") continue;
    auto lida = cacapalavras::lerListaCP(e.path());
    for (auto& p : lida.palavras) pool.push_back(p);
    if (pool.size() > 400) break;
  }
  // cacaPalavras takes the first 40 words of the pool.
  if (pool.size() < 40) {
    std::fprintf(stderr, "listas *.CP insuficientes em %s\n", (bin / "Tramalex").c_str());
    return 1;
  }
  cacaPalavras(pool);
  return 0;
}
