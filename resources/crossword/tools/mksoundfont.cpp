// Writes a small SoundFont 2 file holding, out of a General MIDI soundfont, only the presets
// that a set of MIDI files select: their zones, the instruments those use and the samples
// those play, sample data included. The synthesiser then keeps in memory the zones of a few
// presets instead of the whole bank's, and the pieces sound exactly as with the whole bank.
//
//   mksoundfont SOURCE.sf2 OUTPUT.sf2 [--copyright TEXT] PIECE.mid...
//
// Programs are collected the way FluidSynth selects them with its default bank selection
// (GS: controller 0 names the bank, controller 32 is ignored; channel 10 plays drum kits from
// bank 128 and ignores bank changes): every program a channel selects, and program 0 for a
// channel that plays before selecting one. A selection the source lacks falls back as the
// synthesiser falls back (a melodic one to bank 0, a drum kit to kit 0); one that finds
// nothing even then is an error. The INFO chunk of the source is kept and says the file is a
// subset; --copyright fills in the copyright field when the source has none.
// Bad input (truncated or corrupt files, indices out of range) is reported on stderr with
// exit status 1; the output is written atomically, so a failed run leaves the old one.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/Files.h"

namespace {

struct Erro : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::uint32_t le(std::string_view d, std::size_t pos, int bytes) {
  if (pos + bytes > d.size()) throw Erro("read past the end of a record");
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[pos + i]);
  return v;
}

void poe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// ---------------------------------------------------------------- MIDI

using Selecao = std::pair<int, int>;  // bank, program

struct Escolha {
  Selecao selecao;
  int canal;
};

std::uint32_t quantidadeVariavel(std::string_view d, std::size_t& pos) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    if (pos >= d.size()) throw Erro("truncated track");
    const auto b = static_cast<unsigned char>(d[pos++]);
    v = (v << 7) | (b & 0x7F);
    if (!(b & 0x80)) return v;
  }
  throw Erro("variable-length number longer than 4 bytes");
}

// A channel message (status 0x80..0xEF), or a System Exclusive message (status 0xF0, no data).
struct EventoDeCanal {
  std::uint64_t tick;
  std::size_t faixa, ordem;
  unsigned char status, d1, d2;
};

// The channel events of every track, in the order of playing (by tick; at one tick, by track
// and then by position, as the file player takes them).
std::vector<EventoDeCanal> eventosDeCanal(std::string_view d) {
  if (d.size() < 14 || d.substr(0, 4) != "MThd") throw Erro("not a Standard MIDI File");
  const std::uint32_t tamCabecalho = (le(d, 4, 1) << 24) | (le(d, 5, 1) << 16) | (le(d, 6, 1) << 8) | le(d, 7, 1);
  if (tamCabecalho < 6 || 8 + std::uint64_t{tamCabecalho} > d.size()) throw Erro("truncated header");
  std::vector<EventoDeCanal> eventos;
  std::size_t pos = 8 + tamCabecalho, faixa = 0;
  while (pos < d.size()) {
    if (pos + 8 > d.size()) throw Erro("truncated chunk header");
    const std::string_view id = d.substr(pos, 4);
    const std::uint32_t tam =
        (le(d, pos + 4, 1) << 24) | (le(d, pos + 5, 1) << 16) | (le(d, pos + 6, 1) << 8) | le(d, pos + 7, 1);
    if (pos + 8 + std::uint64_t{tam} > d.size()) throw Erro("truncated chunk");
    const std::string_view t = d.substr(pos + 8, tam);
    pos += 8 + std::size_t{tam};
    if (id != "MTrk") continue;
    std::size_t p = 0, ordem = 0;
    std::uint64_t tick = 0;
    unsigned char corrente = 0;
    while (p < t.size()) {
      tick += quantidadeVariavel(t, p);
      if (p >= t.size()) throw Erro("truncated track");
      auto status = static_cast<unsigned char>(t[p]);
      if (status == 0xFF) {
        if (p + 2 > t.size()) throw Erro("truncated meta event");
        const auto tipo = static_cast<unsigned char>(t[p + 1]);
        p += 2;
        const std::uint32_t n = quantidadeVariavel(t, p);
        if (p + std::uint64_t{n} > t.size()) throw Erro("truncated meta event");
        if (tipo == 0x2F) break;  // end of track
        p += n;
        continue;
      }
      if (status == 0xF0 || status == 0xF7) {
        ++p;
        const std::uint32_t n = quantidadeVariavel(t, p);
        if (p + std::uint64_t{n} > t.size()) throw Erro("truncated system exclusive event");
        p += n;
        eventos.push_back({tick, faixa, ordem++, 0xF0, 0, 0});
        continue;
      }
      if (status & 0x80) {
        if (status >= 0xF0) throw Erro("unexpected system message in a track");
        corrente = status;
        ++p;
      } else if (!corrente) {
        throw Erro("data byte without a status");
      }
      const int dados = (corrente & 0xF0) == 0xC0 || (corrente & 0xF0) == 0xD0 ? 1 : 2;
      if (p + dados > t.size()) throw Erro("truncated event");
      const auto d1 = static_cast<unsigned char>(t[p]);
      const auto d2 = dados == 2 ? static_cast<unsigned char>(t[p + 1]) : 0;
      if ((d1 | d2) & 0x80) throw Erro("data byte out of range");
      p += dados;
      eventos.push_back({tick, faixa, ordem++, corrente, d1, static_cast<unsigned char>(d2)});
    }
    ++faixa;
  }
  std::stable_sort(eventos.begin(), eventos.end(), [](const EventoDeCanal& a, const EventoDeCanal& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.faixa != b.faixa ? a.faixa < b.faixa : a.ordem < b.ordem;
  });
  return eventos;
}

constexpr int kCanalPercussao = 9;
constexpr int kBancoPercussao = 128;

// Every bank and program a piece selects, with the channel that selects it. A bank change
// alone changes no instrument: it takes effect with the next program change.
std::vector<Escolha> escolhas(std::string_view midi) {
  struct Canal {
    Selecao efetiva{0, 0};
    int banco = 0;
    bool anotado = false;
  };
  Canal canais[16];
  const auto inicio = [&canais] {
    for (Canal& k : canais) k = Canal{};
    canais[kCanalPercussao].efetiva.first = canais[kCanalPercussao].banco = kBancoPercussao;
  };
  inicio();
  std::vector<Escolha> out;
  for (const EventoDeCanal& e : eventosDeCanal(midi)) {
    // The resets of GM, GS and XG come as System Exclusive messages; any of them may put
    // every channel back as at the start, so the notes after one are taken as first notes.
    if (e.status == 0xF0) {
      inicio();
      continue;
    }
    const int c = e.status & 0x0F;
    Canal& k = canais[c];
    switch (e.status & 0xF0) {
      case 0x90:
        if (e.d2 && !k.anotado) {
          out.push_back({k.efetiva, c});
          k.anotado = true;
        }
        break;
      case 0xB0:
        if (e.d1 == 0 && c != kCanalPercussao) k.banco = e.d2;
        break;
      case 0xC0:
        k.efetiva = {k.banco, e.d1};
        out.push_back({k.efetiva, c});
        k.anotado = true;
        break;
    }
  }
  return out;
}

// ---------------------------------------------------------------- SF2

struct Pedaco {
  std::string id;
  std::string_view dados;
};

// The sub-chunks of a chunk's data, each inside it.
std::vector<Pedaco> pedacos(std::string_view d, const char* onde) {
  std::vector<Pedaco> out;
  std::size_t pos = 0;
  while (pos < d.size()) {
    if (pos + 8 > d.size()) throw Erro(std::string("truncated chunk header in ") + onde);
    const std::uint32_t tam = le(d, pos + 4, 4);
    if (pos + 8 + std::uint64_t{tam} > d.size()) throw Erro(std::string("truncated chunk in ") + onde);
    out.push_back({std::string(d.substr(pos, 4)), d.substr(pos + 8, tam)});
    pos += 8 + std::size_t{tam} + (tam & 1);
  }
  return out;
}

// A table of fixed-size records closed by its terminal record.
struct Tabela {
  std::string_view dados;
  std::size_t tamanho = 1;
  std::size_t registros() const { return dados.size() / tamanho; }
  std::string_view registro(std::size_t i) const { return dados.substr(i * tamanho, tamanho); }
  std::uint32_t campo(std::size_t i, std::size_t pos, int bytes) const { return le(registro(i), pos, bytes); }
};

struct Fonte {
  std::vector<Pedaco> info;
  std::string_view smpl;  // 16-bit sample points
  Tabela phdr{{}, 38}, pbag{{}, 4}, pmod{{}, 10}, pgen{{}, 4};
  Tabela inst{{}, 22}, ibag{{}, 4}, imod{{}, 10}, igen{{}, 4}, shdr{{}, 46};
};

// Bag b of a zone list covers generators and modulators up to those of bag b + 1; each
// header's first bag likewise. Checked once here so that the copy can trust them.
void conferirIndices(const Tabela& cabecalhos, std::size_t campoBag, const Tabela& bags, const Tabela& gens,
                     const Tabela& mods, const char* nome) {
  for (std::size_t i = 0; i + 1 < cabecalhos.registros(); ++i)
    if (cabecalhos.campo(i, campoBag, 2) > cabecalhos.campo(i + 1, campoBag, 2))
      throw Erro(std::string(nome) + ": zone indices out of order");
  if (cabecalhos.campo(cabecalhos.registros() - 1, campoBag, 2) >= bags.registros())
    throw Erro(std::string(nome) + ": zone index past the zone list");
  for (std::size_t b = 0; b + 1 < bags.registros(); ++b)
    if (bags.campo(b, 0, 2) > bags.campo(b + 1, 0, 2) || bags.campo(b, 2, 2) > bags.campo(b + 1, 2, 2))
      throw Erro(std::string(nome) + ": generator or modulator indices out of order");
  const std::size_t ultimo = bags.registros() - 1;
  if (bags.campo(ultimo, 0, 2) > gens.registros() || bags.campo(ultimo, 2, 2) > mods.registros())
    throw Erro(std::string(nome) + ": generator or modulator index past its list");
}

Fonte lerFonte(std::string_view d) {
  if (d.size() < 12 || d.substr(0, 4) != "RIFF" || d.substr(8, 4) != "sfbk") throw Erro("not a SoundFont 2 file");
  const std::uint32_t tam = le(d, 4, 4);
  if (tam < 4 || 8 + std::uint64_t{tam} > d.size()) throw Erro("truncated file");
  Fonte f;
  bool temInfo = false, temSdta = false, temPdta = false;
  for (const Pedaco& lista : pedacos(d.substr(12, tam - 4), "the file")) {
    if (lista.id != "LIST" || lista.dados.size() < 4) continue;
    const std::string_view tipo = lista.dados.substr(0, 4);
    const std::string_view conteudo = lista.dados.substr(4);
    if (tipo == "INFO") {
      f.info = pedacos(conteudo, "INFO");
      temInfo = true;
    } else if (tipo == "sdta") {
      // The low bytes of 24-bit samples (sm24) are left out: the subset keeps 16 bits.
      for (const Pedaco& p : pedacos(conteudo, "sdta"))
        if (p.id == "smpl") f.smpl = p.dados, temSdta = true;
    } else if (tipo == "pdta") {
      std::map<std::string, Tabela*> tabelas{{"phdr", &f.phdr}, {"pbag", &f.pbag}, {"pmod", &f.pmod},
                                             {"pgen", &f.pgen}, {"inst", &f.inst}, {"ibag", &f.ibag},
                                             {"imod", &f.imod}, {"igen", &f.igen}, {"shdr", &f.shdr}};
      for (const Pedaco& p : pedacos(conteudo, "pdta")) {
        const auto t = tabelas.find(p.id);
        if (t == tabelas.end()) continue;
        if (p.dados.empty() || p.dados.size() % t->second->tamanho)
          throw Erro(p.id + ": size is not a whole number of records");
        t->second->dados = p.dados;
        tabelas.erase(t);
      }
      if (!tabelas.empty()) throw Erro("pdta lacks " + tabelas.begin()->first);
      temPdta = true;
    }
  }
  if (!temInfo || !temSdta || !temPdta) throw Erro("missing INFO, sdta smpl or pdta list");
  conferirIndices(f.phdr, 24, f.pbag, f.pgen, f.pmod, "phdr");
  conferirIndices(f.inst, 20, f.ibag, f.igen, f.imod, "inst");
  return f;
}

constexpr std::uint16_t kGenInstrumento = 41;
constexpr std::uint16_t kGenAmostra = 53;
constexpr std::uint32_t kPontosDeFolga = 46;  // zero points the format wants after each sample
constexpr std::uint16_t kAmostraRom = 0x8000;

struct Subconjunto {
  std::string phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr, smpl;
};

// Instruments and samples keep the order in which the copy first meets them.
struct Renumeracao {
  std::map<std::size_t, std::size_t> novo;
  std::vector<std::size_t> antigos;
  std::size_t operator()(std::size_t antigo) {
    const auto [it, inserido] = novo.emplace(antigo, antigos.size());
    if (inserido) antigos.push_back(antigo);
    return it->second;
  }
};

// The zones [primeiro, ultimo) of one header, the generator `genIndice` (an index below
// `limite`) renumbered.
void copiarZonas(const Tabela& bags, const Tabela& gens, const Tabela& mods, std::size_t primeiro,
                 std::size_t ultimo, std::uint16_t genIndice, std::size_t limite, Renumeracao& novos,
                 std::string& outBags, std::string& outGens, std::string& outMods, const char* nome) {
  for (std::size_t b = primeiro; b < ultimo; ++b) {
    poe(outBags, static_cast<std::uint32_t>(outGens.size() / 4), 2);
    poe(outBags, static_cast<std::uint32_t>(outMods.size() / 10), 2);
    for (std::size_t g = bags.campo(b, 0, 2); g < bags.campo(b + 1, 0, 2); ++g) {
      const std::uint16_t oper = static_cast<std::uint16_t>(gens.campo(g, 0, 2));
      std::uint32_t valor = gens.campo(g, 2, 2);
      if (oper == genIndice) {
        if (valor >= limite) throw Erro(std::string(nome) + ": zone refers to a missing entry " + std::to_string(valor));
        valor = static_cast<std::uint32_t>(novos(valor));
      }
      poe(outGens, oper, 2);
      poe(outGens, valor, 2);
    }
    for (std::size_t m = bags.campo(b, 2, 2); m < bags.campo(b + 1, 2, 2); ++m) outMods += mods.registro(m);
  }
}

std::string nome20(std::string_view n) {
  std::string s(n.substr(0, 20));
  s.resize(20, '\0');
  return s;
}

Subconjunto extrair(const Fonte& f, const std::vector<std::size_t>& presets) {
  Subconjunto s;
  Renumeracao instrumentos, amostras;
  for (std::size_t p : presets) {
    s.phdr += f.phdr.registro(p).substr(0, 24);
    poe(s.phdr, static_cast<std::uint32_t>(s.pbag.size() / 4), 2);
    s.phdr += f.phdr.registro(p).substr(26);
    copiarZonas(f.pbag, f.pgen, f.pmod, f.phdr.campo(p, 24, 2), f.phdr.campo(p + 1, 24, 2), kGenInstrumento,
                f.inst.registros() - 1, instrumentos, s.pbag, s.pgen, s.pmod, "preset");
  }
  s.phdr += nome20("EOP");
  poe(s.phdr, 0, 4);
  poe(s.phdr, static_cast<std::uint32_t>(s.pbag.size() / 4), 2);
  poe(s.phdr, 0, 12);
  poe(s.pbag, static_cast<std::uint32_t>(s.pgen.size() / 4), 2);
  poe(s.pbag, static_cast<std::uint32_t>(s.pmod.size() / 10), 2);
  s.pmod.append(10, '\0');
  s.pgen.append(4, '\0');

  for (std::size_t i : instrumentos.antigos) {
    s.inst += f.inst.registro(i).substr(0, 20);
    poe(s.inst, static_cast<std::uint32_t>(s.ibag.size() / 4), 2);
    copiarZonas(f.ibag, f.igen, f.imod, f.inst.campo(i, 20, 2), f.inst.campo(i + 1, 20, 2), kGenAmostra,
                f.shdr.registros() - 1, amostras, s.ibag, s.igen, s.imod, "instrument");
  }
  s.inst += nome20("EOI");
  poe(s.inst, static_cast<std::uint32_t>(s.ibag.size() / 4), 2);
  poe(s.ibag, static_cast<std::uint32_t>(s.igen.size() / 4), 2);
  poe(s.ibag, static_cast<std::uint32_t>(s.imod.size() / 10), 2);
  s.imod.append(10, '\0');
  s.igen.append(4, '\0');

  // The other half of a stereo pair comes along, so that its link stays valid.
  for (std::size_t k = 0; k < amostras.antigos.size(); ++k) {
    const std::size_t a = amostras.antigos[k];
    const std::uint32_t tipo = f.shdr.campo(a, 44, 2);
    if (!(tipo & kAmostraRom) && (tipo & 0x0E)) {
      const std::uint32_t par = f.shdr.campo(a, 42, 2);
      if (par >= f.shdr.registros() - 1) throw Erro("sample " + std::to_string(a) + ": link to a missing sample");
      amostras(par);
    }
  }
  const std::size_t pontos = f.smpl.size() / 2;
  for (std::size_t a : amostras.antigos) {
    const std::string_view h = f.shdr.registro(a);
    const std::uint32_t inicio = le(h, 20, 4), fim = le(h, 24, 4), laco1 = le(h, 28, 4), laco2 = le(h, 32, 4);
    const std::uint32_t tipo = le(h, 44, 2);
    std::uint32_t par = le(h, 42, 2);
    s.shdr += h.substr(0, 20);
    if (tipo & kAmostraRom) {
      // Points in a sound card's memory, not in this file: nothing to copy.
      s.shdr += h.substr(20);
      continue;
    }
    // The loop normally lies within the sample; the span copied takes it in either way,
    // so every point the synthesiser may read keeps its place relative to the others.
    const std::uint32_t de = std::min({inicio, fim, laco1, laco2}), ate = std::max({inicio, fim, laco1, laco2});
    if (inicio > fim || ate > pontos) throw Erro("sample " + std::to_string(a) + ": points outside the sample data");
    const std::uint32_t base = static_cast<std::uint32_t>(s.smpl.size() / 2);
    const std::uint32_t copiados = std::min<std::uint64_t>(pontos, std::uint64_t{ate} + kPontosDeFolga) - de;
    s.smpl.append(f.smpl.substr(std::size_t{de} * 2, std::size_t{copiados} * 2));
    s.smpl.append(std::size_t{ate - de + kPontosDeFolga - copiados} * 2, '\0');
    for (std::uint32_t v : {inicio, fim, laco1, laco2}) poe(s.shdr, base + (v - de), 4);
    s.shdr += h.substr(36, 6);
    if (tipo & 0x0E) par = static_cast<std::uint32_t>(amostras.novo.at(par));
    poe(s.shdr, par, 2);
    poe(s.shdr, tipo, 2);
  }
  s.shdr += nome20("EOS");
  s.shdr.append(26, '\0');
  return s;
}

// ---------------------------------------------------------------- RIFF writer

std::string pedaco(std::string_view id, std::string_view dados) {
  std::string out(id);
  poe(out, static_cast<std::uint32_t>(dados.size()), 4);
  out += dados;
  if (dados.size() & 1) out.push_back('\0');
  return out;
}

std::string lista(std::string_view tipo, std::string_view conteudo) {
  return pedaco("LIST", std::string(tipo) + std::string(conteudo));
}

// An INFO text: zero-terminated, an even number of bytes, at most `maximo` with the zero.
std::string texto(std::string s, std::size_t maximo) {
  if (s.size() > maximo - 1) s.resize(maximo - 1);
  s.push_back('\0');
  if (s.size() & 1) s.push_back('\0');
  return s;
}

std::string textoDe(std::string_view dados) { return std::string(dados.substr(0, dados.find('\0'))); }

std::string escreverFonte(const Fonte& f, const Subconjunto& s, const std::string& selecionados,
                          const std::string& copyright) {
  std::string info, nome = "soundfont";
  bool temCopyright = false, temComentario = false;
  for (const Pedaco& p : f.info)
    if (p.id == "INAM") nome = textoDe(p.dados);
  const std::string aviso = "Subset of " + nome + " with presets " + selecionados + " only";
  for (const Pedaco& p : f.info) {
    if (p.id == "INAM") {
      info += pedaco(p.id, texto(nome + " (subset)", 256));
    } else if (p.id == "ICMT") {
      info += pedaco(p.id, texto(aviso + ". " + textoDe(p.dados), 65536));
      temComentario = true;
    } else {
      temCopyright |= p.id == "ICOP";
      info += pedaco(p.id, p.dados);
    }
  }
  if (!temCopyright && !copyright.empty()) info += pedaco("ICOP", texto(copyright, 256));
  if (!temComentario) info += pedaco("ICMT", texto(aviso + ".", 65536));
  const std::string corpo = "sfbk" + lista("INFO", info) + lista("sdta", pedaco("smpl", s.smpl)) +
                            lista("pdta", pedaco("phdr", s.phdr) + pedaco("pbag", s.pbag) + pedaco("pmod", s.pmod) +
                                              pedaco("pgen", s.pgen) + pedaco("inst", s.inst) +
                                              pedaco("ibag", s.ibag) + pedaco("imod", s.imod) +
                                              pedaco("igen", s.igen) + pedaco("shdr", s.shdr));
  return pedaco("RIFF", corpo);
}

// The header of the preset the synthesiser picks for a selection, falling back as it does.
std::size_t presetPara(const Fonte& f, const Escolha& e) {
  const Selecao sel = e.selecao;
  const auto procurar = [&f](Selecao s) -> std::ptrdiff_t {
    for (std::size_t i = 0; i + 1 < f.phdr.registros(); ++i)
      if (static_cast<int>(f.phdr.campo(i, 22, 2)) == s.first && static_cast<int>(f.phdr.campo(i, 20, 2)) == s.second)
        return static_cast<std::ptrdiff_t>(i);
    return -1;
  };
  std::ptrdiff_t i = procurar(sel);
  if (i < 0) i = procurar(sel.first == kBancoPercussao ? Selecao{kBancoPercussao, 0} : Selecao{0, sel.second});
  if (i < 0)
    throw Erro("channel " + std::to_string(e.canal + 1) + " selects bank " + std::to_string(sel.first) + " program " +
               std::to_string(sel.second) + ", which the source soundfont lacks");
  return static_cast<std::size_t>(i);
}

int uso() {
  std::cerr << "usage: mksoundfont SOURCE.sf2 OUTPUT.sf2 [--copyright TEXT] PIECE.mid...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string copyright;
  for (std::size_t i = 0; i < args.size(); ++i)
    if (args[i] == "--copyright") {
      if (i + 1 >= args.size()) return uso();
      copyright = args[i + 1];
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      break;
    }
  if (args.size() < 3) return uso();
  const std::string origem = args[0], destino = args[1];
  const auto bytes = common::readFile(origem, std::uintmax_t{1} << 31);
  if (!bytes) {
    std::cerr << "mksoundfont: cannot read " << origem << "\n";
    return 1;
  }
  try {
    Fonte f;
    try {
      f = lerFonte(*bytes);
    } catch (const Erro& e) {
      throw Erro(origem + ": " + e.what());
    }
    std::set<std::size_t> presets;
    for (std::size_t i = 2; i < args.size(); ++i) {
      const auto midi = common::readFile(args[i]);
      if (!midi) throw Erro("cannot read " + args[i]);
      try {
        for (const Escolha& e : escolhas(*midi)) presets.insert(presetPara(f, e));
      } catch (const Erro& e) {
        throw Erro(args[i] + ": " + e.what());
      }
    }
    std::set<std::pair<std::uint32_t, std::uint32_t>> bancoPrograma;
    for (std::size_t p : presets) bancoPrograma.emplace(f.phdr.campo(p, 22, 2), f.phdr.campo(p, 20, 2));
    std::string selecionados;
    for (const auto& [banco, programa] : bancoPrograma)
      selecionados += (selecionados.empty() ? "" : ", ") + std::to_string(banco) + ":" + std::to_string(programa);
    const Subconjunto s = extrair(f, std::vector<std::size_t>(presets.begin(), presets.end()));
    if (!common::writeFileAtomic(destino, escreverFonte(f, s, selecionados, copyright))) {
      std::cerr << "mksoundfont: cannot write " << destino << "\n";
      return 1;
    }
  } catch (const Erro& e) {
    std::cerr << "mksoundfont: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
