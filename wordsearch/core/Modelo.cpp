/*
 * Resets the game state, derives a shadow colour from a base colour, and encodes and decodes the
 * screen settings record stored as TipoTela.CFG. Encoding and decoding use the same field order
 * and offsets, which end at byte 48. LerTipoTela falls back to the defaults and writes them back
 * whenever the file is missing, unreadable or too short. Sound is passed beside the record, and
 * gravarTipoTela writes it back into the record before saving.
 */
#include "wordsearch/core/Modelo.h"

#include <system_error>

#include "common/Files.h"
#include "common/TaggedValues.h"

namespace cacapalavras {

void limparModelo(Estado& e) {
  // Grid and table indices are 1-based here, and index 0 is left untouched.
  for (int c = 1; c <= kColunasGrade; ++c)
    for (int r = 1; r <= kLinhasGrade; ++r) e.GradeCP[c][r] = 0;
  for (int k = 1; k <= kPalavras; ++k) {
    e.TabelaPalavras[k].Encontrada = kFalse;
    e.TabelaPalavras[k].Texto.clear();
  }
  e.PalavrasEncontradas = 0;
  e.PrimeiraPagina = kTrue;
  e.JogoAtivo = kFalse;
  e.Alterado = kFalse;
  e.NomeSalvarOk = kFalse;
  e.NomeAbrirOk = kFalse;
}

Rgb derivarSombra(Rgb cor) {
  const unsigned r = common::redOf(cor), g = common::greenOf(cor), b = common::blueOf(cor);
  // A colour with any channel above 128 is halved with round-half-even: 200 goes to 100, and 129
  // goes to 64. Otherwise 96 is added to each channel, which stays at or below 224.
  if (r > 128 || g > 128 || b > 128) {
    auto metade = [](unsigned v) { return static_cast<unsigned>(common::roundHalfEven(v / 2.0)); };
    return common::rgb(metade(r), metade(g), metade(b));
  }
  return common::rgb(r + 96, g + 96, b + 96);
}

namespace {
void putU8(std::string& out, std::uint8_t v) { out.push_back(static_cast<char>(v)); }
}  // namespace

std::string codificarTipoTela(const TipoTela& t) {
  std::string s;
  // The offsets are Estilo 0, Bordas 1, Grades 3, four colours from 5, Negrito 21, Fonte3D 23,
  // five colours from 25, thickness 45 and ComSom 46, matching decodificarTipoTela.
  putU8(s, t.Estilo);
  common::putI16(s, t.Bordas);
  common::putI16(s, t.Grades);
  common::putU32(s, t.CorLinha);
  common::putU32(s, t.CorFundo);
  common::putU32(s, t.CorFonte);
  common::putU32(s, t.CorSolucao);
  common::putI16(s, t.Negrito);
  common::putI16(s, t.Fonte3D);
  common::putU32(s, t.SombraFonte);
  common::putU32(s, t.SombraSolucao);
  common::putU32(s, t.CorBotao);
  common::putU32(s, t.CorFonteBotao);
  common::putU32(s, t.CorLinhaMouse);
  putU8(s, t.EspessuraLinhaMouse);
  common::putI16(s, t.ComSom);
  return s;
}

std::optional<TipoTela> decodificarTipoTela(std::string_view d) {
  // Shorter data is refused, and bytes beyond the record are ignored.
  if (d.size() < kTamanhoTipoTela) return std::nullopt;
  // The 16-bit flags are read as raw unsigned values and then cast to Bool16.
  auto i16 = [&](std::size_t at) { return static_cast<Bool16>(common::getU16(d, at)); };
  TipoTela t;
  t.Estilo = static_cast<std::uint8_t>(d[0]);
  t.Bordas = i16(1);
  t.Grades = i16(3);
  t.CorLinha = common::getU32(d, 5);
  t.CorFundo = common::getU32(d, 9);
  t.CorFonte = common::getU32(d, 13);
  t.CorSolucao = common::getU32(d, 17);
  t.Negrito = i16(21);
  t.Fonte3D = i16(23);
  t.SombraFonte = common::getU32(d, 25);
  t.SombraSolucao = common::getU32(d, 29);
  t.CorBotao = common::getU32(d, 33);
  t.CorFonteBotao = common::getU32(d, 37);
  t.CorLinhaMouse = common::getU32(d, 41);
  t.EspessuraLinhaMouse = static_cast<std::uint8_t>(d[45]);
  t.ComSom = i16(46);
  return t;
}

std::filesystem::path caminhoTipoTela(const std::filesystem::path& pasta) {
  return common::findIgnoreCase(pasta, "TipoTela.CFG");
}

LeituraTipoTela LerTipoTela(const std::filesystem::path& pasta, TipoTela& tela, Bool16& comSom) {
  const auto caminho = caminhoTipoTela(pasta);
  // The read is capped at 64 KiB. A missing, unreadable or short file falls through to the
  // defaults below.
  if (const auto dados = common::readFile(caminho, 1 << 16)) {
    if (const auto t = decodificarTipoTela(*dados)) {
      tela = *t;
      // Sound is returned apart from the record, from the field the file stored.
      comSom = t->ComSom;
      return LeituraTipoTela::Lido;
    }
  }
  tela = TipoTela{};
  comSom = kTrue;
  // The defaults are written back, and the return value says whether that write succeeded.
  return gravarTipoTela(pasta, tela, comSom) ? LeituraTipoTela::PadraoGravado : LeituraTipoTela::FalhaGravacao;
}

bool gravarTipoTela(const std::filesystem::path& pasta, TipoTela tela, Bool16 comSom) {
  // tela is a copy, so setting ComSom here leaves the caller's record unchanged.
  tela.ComSom = comSom;
  return common::writeFileAtomic(caminhoTipoTela(pasta), codificarTipoTela(tela));
}

}  // namespace cacapalavras
