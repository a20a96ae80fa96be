// The soundfont made for the shipped tunes: each tune sounds the same with it as with the
// whole bank it was taken from; the tool picks the presets the way the synthesiser selects
// them; and it refuses bad input without leaving a broken file behind.
#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/Files.h"
#include "crossword/core/Musicas.h"
#include "resources/tools/Midi.h"
#include "support/Fakes.h"

using testing_support::TempDir;

namespace {

// FluidSynth as the game sets it up, with the player driven by the samples it renders, so
// that two runs of the same piece give the same sound block for block.
struct Sintetizador {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;

  Sintetizador(const std::string& soundfont, const std::string& peca) {
    fluid_settings_setnum(settings, "synth.gain", 0.6);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.polyphony", 64);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    synth = new_fluid_synth(settings);
    if (fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) return;
    player = new_fluid_player(synth);
    if (fluid_player_add(player, peca.c_str()) != FLUID_OK || fluid_player_play(player) != FLUID_OK) {
      delete_fluid_player(player);
      player = nullptr;
    }
  }
  ~Sintetizador() {
    if (player) {
      fluid_player_stop(player);
      delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }
  bool tocando() const { return fluid_player_get_status(player) == FLUID_PLAYER_PLAYING; }
  std::vector<std::int16_t> bloco(int quadros) {
    std::vector<std::int16_t> b(static_cast<std::size_t>(quadros) * 2);
    fluid_synth_write_s16(synth, quadros, b.data(), 0, 2, b.data(), 1, 2);
    return b;
  }
};

struct Saida {
  int codigo;
  std::string texto;
};

std::string aspas(const std::string& s) { return "'" + s + "'"; }

// The tool's exit status and what it wrote on stderr.
Saida mksoundfont(const std::vector<std::string>& args) {
  std::string comando = aspas(QZ_MKSOUNDFONT);
  for (const auto& a : args) comando += " " + aspas(a);
  comando += " 2>&1";
  FILE* p = popen(comando.c_str(), "r");
  std::string texto;
  std::array<char, 256> buf{};
  while (p && fgets(buf.data(), buf.size(), p)) texto += buf.data();
  const int status = p ? pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), texto};
}

std::set<std::pair<int, int>> presets(const std::string& soundfont) {
  std::set<std::pair<int, int>> out;
  fluid_settings_t* s = new_fluid_settings();
  fluid_synth_t* synth = new_fluid_synth(s);
  const int id = fluid_synth_sfload(synth, soundfont.c_str(), 0);
  if (fluid_sfont_t* f = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(synth, id)) {
    fluid_sfont_iteration_start(f);
    while (fluid_preset_t* p = fluid_sfont_iteration_next(f))
      out.emplace(fluid_preset_get_banknum(p), fluid_preset_get_num(p));
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(s);
  return out;
}

// A piece that exercises the selection: a program change, a channel that plays before any,
// a bank the source lacks (the synthesiser falls back to bank 0), a bank change with no
// program change after it (no new instrument), and the drum channel.
midi::Faixa pecaDeTeste(int programaExtra = -1) {
  midi::Faixa f;
  f.andamento(0, 240);
  f.instrumento(0, 0, 12);
  f.nota(0, 0, 60, 90, 240);
  f.nota(0, 1, 64, 90, 240);
  f.controle(0, 2, 0, 5);
  f.instrumento(0, 2, 24);
  f.nota(0, 2, 67, 90, 240);
  f.controle(0, 3, 0, 8);
  f.nota(0, 3, 48, 90, 240);
  f.nota(0, 9, 36, 90, 240);
  if (programaExtra >= 0) {
    f.instrumento(240, 4, programaExtra);
    f.nota(240, 4, 60, 90, 240);
  }
  return f;
}

// Where each chunk's data starts in a RIFF file, by chunk id (lists are entered).
std::size_t posicao(const std::string& d, const char* id, std::size_t de = 12, std::size_t ate = std::string::npos) {
  ate = std::min(ate, d.size());
  while (de + 8 <= ate) {
    std::uint32_t tam;
    std::memcpy(&tam, d.data() + de + 4, 4);
    if (d.compare(de, 4, id) == 0) return de + 8;
    if (d.compare(de, 4, "LIST") == 0) {
      const std::size_t dentro = posicao(d, id, de + 12, de + 8 + tam);
      if (dentro != std::string::npos) return dentro;
    }
    de += 8 + tam + (tam & 1);
  }
  return std::string::npos;
}

}  // namespace

// The proof that the subset is faithful: every shipped tune rendered with it and with the
// whole bank, same settings, gives the same samples, and they are music, not silence.
TEST(SoundfontDasMusicas, EachShippedTuneSoundsExactlyAsWithTheWholeBank) {
  const std::string subconjunto = std::string(QZ_ROVAVEVU_DIR) + "/" + rovavevu::kSoundfontDasMusicas;
  const auto tunes = rovavevu::listarMusicas(QZ_ROVAVEVU_DIR, rovavevu::kMaxMusicas);
  ASSERT_GE(tunes.size(), 4u);
  for (const auto& t : tunes) {
    const std::string peca = std::string(QZ_ROVAVEVU_DIR) + "/" + t;
    Sintetizador parte(subconjunto, peca), todo(QZ_TIMGM6MB, peca);
    ASSERT_TRUE(parte.player && todo.player) << t;
    long blocos = 0, comSom = 0;
    int pico = 0;
    // The piece, then two seconds of its last notes ringing out.
    for (int depois = 0; depois < 86; depois += !todo.tocando()) {
      const auto a = parte.bloco(1024), b = todo.bloco(1024);
      ASSERT_EQ(a, b) << t << ": differs in block " << blocos;
      ++blocos;
      bool som = false;
      for (std::int16_t x : a) {
        pico = std::max(pico, std::abs(static_cast<int>(x)));
        som |= std::abs(static_cast<int>(x)) > 64;
      }
      comSom += som;
    }
    EXPECT_EQ(parte.tocando(), todo.tocando()) << t;
    // Tens of seconds of music, sounding nearly all the time, at a fair level.
    EXPECT_GT(blocos, 20 * 44100 / 1024) << t;
    EXPECT_GT(comSom, blocos * 8 / 10) << t;
    EXPECT_GT(pico, 3000) << t;
  }
  EXPECT_LT(common::readFile(subconjunto)->size() * 4, common::readFile(QZ_TIMGM6MB, 1u << 30)->size());
}

TEST(SoundfontDasMusicas, TakesThePresetsAChannelSelectsAsTheSynthesiserDoes) {
  TempDir d;
  ASSERT_TRUE(midi::gravar(d.file("p.mid"), pecaDeTeste()));
  const Saida s = mksoundfont({QZ_TIMGM6MB, d.file("p.sf2"), "--copyright", "Fulano, GPL-2", d.file("p.mid")});
  ASSERT_EQ(s.codigo, 0) << s.texto;
  EXPECT_EQ(presets(d.file("p.sf2")), (std::set<std::pair<int, int>>{{0, 0}, {0, 12}, {0, 24}, {128, 0}}));
  // The source's name and credits stay, and say what the file is.
  const std::string bytes = *common::readFile(d.file("p.sf2"));
  EXPECT_NE(bytes.find("TimGM6mb1.sf2 (subset)"), std::string::npos);
  EXPECT_NE(bytes.find("Subset of TimGM6mb1.sf2 with presets 0:0, 0:12, 0:24, 128:0 only."), std::string::npos);
  EXPECT_NE(bytes.find("Fulano, GPL-2"), std::string::npos);

  // The same piece rendered with the subset and with the whole bank.
  Sintetizador parte(d.file("p.sf2"), d.file("p.mid")), todo(QZ_TIMGM6MB, d.file("p.mid"));
  ASSERT_TRUE(parte.player && todo.player);
  for (int i = 0; i < 60; ++i) ASSERT_EQ(parte.bloco(1024), todo.bloco(1024)) << "block " << i;

  // A GM reset (System Exclusive) in the middle: the channel plays program 0 again after it.
  const std::string reset = std::string("MThd\0\0\0\x06\0\0\0\x01\x01\xE0", 14) + "MTrk" +
                            std::string("\0\0\0\x1F", 4) +
                            std::string("\x00\xC0\x0C\x00\x90\x3C\x50\x60\x80\x3C\x00"
                                        "\x00\xF0\x05\x7E\x7F\x09\x01\xF7"
                                        "\x00\x90\x3C\x50\x60\x80\x3C\x00\x00\xFF\x2F\x00",
                                        31);
  ASSERT_TRUE(common::writeFileAtomic(d.file("r.mid"), reset));
  const Saida r = mksoundfont({QZ_TIMGM6MB, d.file("r.sf2"), d.file("r.mid")});
  ASSERT_EQ(r.codigo, 0) << r.texto;
  EXPECT_EQ(presets(d.file("r.sf2")), (std::set<std::pair<int, int>>{{0, 0}, {0, 12}}));
  Sintetizador parteR(d.file("r.sf2"), d.file("r.mid")), todoR(QZ_TIMGM6MB, d.file("r.mid"));
  ASSERT_TRUE(parteR.player && todoR.player);
  for (int i = 0; i < 30; ++i) ASSERT_EQ(parteR.bloco(1024), todoR.bloco(1024)) << "block " << i;
}

// Bad input of every kind ends with a message naming the problem and status 1, and the file
// made before stays as it was.
TEST(SoundfontDasMusicas, RefusesBadInputAndKeepsTheOldFile) {
  TempDir d;
  ASSERT_TRUE(midi::gravar(d.file("p.mid"), pecaDeTeste()));
  ASSERT_EQ(mksoundfont({QZ_TIMGM6MB, d.file("p.sf2"), d.file("p.mid")}).codigo, 0);
  const std::string bom = *common::readFile(d.file("p.sf2"));
  ASSERT_TRUE(midi::gravar(d.file("falta.mid"), pecaDeTeste(40)));
  const std::string midiBom = *common::readFile(d.file("p.mid"));

  const auto alterado = [&bom](const char* chunk, std::size_t deslocamento, std::uint16_t valor) {
    std::string b = bom;
    const std::size_t p = posicao(b, chunk);
    EXPECT_NE(p, std::string::npos) << chunk;
    std::memcpy(b.data() + p + deslocamento, &valor, 2);
    return b;
  };
  // The first generator `oper` of a generator list, given another value.
  const auto gerador = [&bom, &alterado](const char* chunk, std::uint16_t oper, std::uint16_t valor) {
    const std::size_t p = posicao(bom, chunk);
    std::size_t i = 0;
    while (static_cast<unsigned char>(bom[p + i]) != oper) i += 4;
    return alterado(chunk, i + 2, valor);
  };
  struct Caso {
    const char* nome;
    std::string fonte, midi;
    const char* mensagem;
  };
  const std::vector<Caso> casos{
      {"truncated in the sample data", bom.substr(0, 1000), midiBom, "truncated"},
      {"truncated in the preset tables", bom.substr(0, bom.size() - 100), midiBom, "truncated"},
      {"not a soundfont", "RIFF\x04\0\0\0WAVE", midiBom, "not a SoundFont"},
      {"instrument index past the list", gerador("pgen", 41, 500), midiBom, "missing entry 500"},
      {"sample index past the list", gerador("igen", 53, 900), midiBom, "missing entry 900"},
      {"zones out of order", alterado("phdr", 24, 40), midiBom, "out of order"},
      {"sample beyond the sample data", alterado("shdr", 26, 0x7FFF), midiBom, "outside the sample data"},
      {"a program the source lacks", bom, *common::readFile(d.file("falta.mid")), "program 40"},
      {"a truncated piece", bom, midiBom.substr(0, midiBom.size() - 9), "truncated"},
  };
  for (const Caso& c : casos) {
    ASSERT_TRUE(common::writeFileAtomic(d.file("fonte.sf2"), c.fonte));
    ASSERT_TRUE(common::writeFileAtomic(d.file("peca.mid"), c.midi));
    ASSERT_TRUE(common::writeFileAtomic(d.file("saida.sf2"), "antigo"));
    const Saida s = mksoundfont({d.file("fonte.sf2"), d.file("saida.sf2"), d.file("peca.mid")});
    EXPECT_EQ(s.codigo, 1) << c.nome << ": " << s.texto;
    EXPECT_NE(s.texto.find(c.mensagem), std::string::npos) << c.nome << ": " << s.texto;
    EXPECT_EQ(*common::readFile(d.file("saida.sf2")), "antigo") << c.nome;
  }

  // Cut anywhere, the file is refused, never read past its end.
  for (std::size_t n = 0; n < bom.size(); n += bom.size() / 97 + 1) {
    ASSERT_TRUE(common::writeFileAtomic(d.file("fonte.sf2"), bom.substr(0, n)));
    EXPECT_EQ(mksoundfont({d.file("fonte.sf2"), d.file("saida.sf2"), d.file("p.mid")}).codigo, 1) << n;
  }
}
