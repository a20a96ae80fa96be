/*
 * Holds the database editor's logic: the word-field filters, compaction on close, and
 * EditorBanco's navigation and edits. Every change copies registros_, alters the copy and passes
 * it to gravar. gravar writes the copy atomically and adopts it only on success, so memory and
 * disk stay alike. RegistroAtual (1-based) and Sentido drive ExibirPalavra, which copies the
 * current record into RegistroEditado while skipping blank records. The focus-loss handlers edit
 * only RegistroEditado, which reaches the file through SalvarPalavra.
 */
#include "crossword/core/EditorBanco.h"

#include <algorithm>

#include "common/Files.h"
#include "common/Win1252.h"
#include "crossword/core/BancoPalavras.h"
#include "crossword/core/TextosEditores.h"

namespace rovavevu {

int filtrarTeclaPalavra(unsigned char c) {
  if (c == 8 || c == 9 || c == 13) return c;
  const unsigned char maiuscula = common::upperCp1252(c);
  return common::isWordChar(maiuscula) ? maiuscula : -1;
}

std::string normalizarPalavra(std::string_view texto) {
  std::string out;
  for (char c : common::trimSpaces(texto)) {
    const unsigned char m = common::upperCp1252(static_cast<unsigned char>(c));
    if (common::isWordChar(m)) out += static_cast<char>(m);
  }
  return out;
}

bool registroEmBranco(const RegistroPalavra& r) { return common::trimSpaces(r.Palavra).empty(); }

RegistroPalavra registroPadrao(std::string_view dicaDificil) {
  return novoRegistro(textos::kPadraoPalavra, textos::kPadraoFacil, textos::kPadraoMedia, dicaDificil);
}

std::vector<RegistroPalavra> reorganizar(const std::vector<RegistroPalavra>& registros) {
  // Every blank record goes, whatever its clues hold. A word stored with leading spaces
  // by some other tool is still an entry (the generator trims it) and is kept.
  std::vector<RegistroPalavra> out;
  std::copy_if(registros.begin(), registros.end(), std::back_inserter(out),
               [](const RegistroPalavra& r) { return !registroEmBranco(r); });
  std::stable_sort(out.begin(), out.end(), registroAntes);
  if (out.empty()) out.push_back(registroPadrao(textos::kPadraoAoReorganizar));
  return out;
}

EditorBanco::Resultado EditorBanco::abrir() {
  std::error_code ec;
  std::vector<RegistroPalavra> lidos;
  // curto starts true, so a missing file is handled like one under 128 bytes: both are replaced by
  // the default record without reading their contents.
  bool curto = true;
  if (std::filesystem::exists(arquivo_, ec)) {
    const auto bytes = common::readFile(arquivo_, 16u << 20);
    if (!bytes) return Resultado::FalhaLeitura;
    curto = bytes->size() < kTamanhoRegistro;
    if (!curto) lidos = decodificarBanco(*bytes);
  }
  if (curto) {
    // Here registros_ is filled by gravar, so a failed write leaves the editor with no records.
    if (!gravar({registroPadrao(textos::kPadraoAoAbrir)})) return Resultado::FalhaGravacao;
  } else {
    registros_ = std::move(lidos);
  }
  RegistroAtual = 1;
  Sentido = 1;
  ExibirPalavra();
  return Resultado::Ok;
}

void EditorBanco::ExibirPalavra() {
  const int n = contagem();
  if (n == 0) return;
  // The clamp keeps a RegistroAtual of 0, or one past the end after a shrinking write, on a real
  // slot.
  RegistroAtual = std::clamp(RegistroAtual, 1, n);
  // voltou counts wraps, so an all-blank file still ends the loop. For example, with 3 records
  // where 2 and 3 are blank, going forward from 2 reads 2, then 3, then wraps to 1, which is
  // shown.
  bool voltou = false;
  for (;;) {
    RegistroEditado = registros_[RegistroAtual - 1];
    if (!registroEmBranco(RegistroEditado)) return;
    RegistroAtual += Sentido;
    bool deuVolta = false;
    if (Sentido > 0 && RegistroAtual > n) {
      RegistroAtual = 1;
      deuVolta = true;
    } else if (Sentido < 0 && RegistroAtual <= 0) {
      RegistroAtual = n;
      deuVolta = true;
    }
    // Every record blank: the second wrap stops on the last one read, with the counter
    // already wrapped.
    if (deuVolta) {
      if (voltou) return;
      voltou = true;
    }
  }
}

void EditorBanco::anterior() {
  // Going back from record 1 wraps to the last record, and ExibirPalavra keeps going backwards
  // past any blanks.
  RegistroAtual = RegistroAtual - 1 <= 0 ? contagem() : RegistroAtual - 1;
  Sentido = -1;
  ExibirPalavra();
}

void EditorBanco::proxima() {
  RegistroAtual = RegistroAtual + 1 > contagem() ? 1 : RegistroAtual + 1;
  Sentido = 1;
  ExibirPalavra();
}

bool EditorBanco::SalvarPalavra() {
  auto novos = registros_;
  // at() throws when RegistroAtual lies outside 1..contagem(), instead of writing out of range.
  novos.at(RegistroAtual - 1) = RegistroEditado;
  return gravar(std::move(novos));
}

bool EditorBanco::nova() {
  // When no record is blank, find_if gives end and numero becomes contagem() + 1, so a record is
  // appended. With 5 records where record 3 is blank, numero is 3, and that record is reset so any
  // leftover clues are cleared.
  const auto branco = std::find_if(registros_.begin(), registros_.end(), registroEmBranco);
  const int numero = static_cast<int>(branco - registros_.begin()) + 1;
  auto novos = registros_;
  if (numero > contagem()) novos.emplace_back();
  else novos[numero - 1] = RegistroPalavra{};
  if (!gravar(std::move(novos))) return false;
  // The state moves only after a successful write. ExibirPalavra is not called, because it would
  // skip the new blank record.
  RegistroEditado = RegistroPalavra{};
  RegistroAtual = numero;
  return true;
}

bool EditorBanco::excluir() {
  auto novos = registros_;
  novos.at(RegistroAtual - 1) = RegistroPalavra{};
  if (!gravar(std::move(novos))) return false;
  RegistroEditado = RegistroPalavra{};
  // Forcing Sentido forward makes the view leave the now-blank record for the next entry, wrapping
  // to the start.
  Sentido = 1;
  ExibirPalavra();
  return true;
}

bool EditorBanco::sairDaPalavra(std::string& campo) {
  // The stored field is trimmed before comparing, so an unchanged word leaves both the record and
  // the field alone.
  if (campo == common::trimSpaces(RegistroEditado.Palavra)) return false;
  const std::string aparado = common::trimSpaces(campo);
  // The trimmed text is stored first, so an emptied field blanks the word even though the function
  // returns at the next check.
  RegistroEditado.Palavra = campoFixo(aparado);
  if (aparado.empty()) return false;
  campo = normalizarPalavra(campo);
  RegistroEditado.Palavra = campoFixo(campo);
  // Nothing left after the clean-up (a pasted "123"): the entry simply has no word; a
  // blank word must not "find" some blank record and jump there.
  if (campo.empty()) return false;
  for (int i = 1; i <= contagem(); ++i) {
    // Matches compare the full 32-byte fields, so an entry stored with leading spaces is not found
    // here.
    if (registros_[i - 1].Palavra != RegistroEditado.Palavra) continue;
    if (i == RegistroAtual) return false;
    RegistroAtual = i;
    ExibirPalavra();
    return true;
  }
  return false;
}

void EditorBanco::sairDaDica(int nivel, std::string_view texto) {
  std::string* campos[] = {&RegistroEditado.DicaFacil, &RegistroEditado.DicaMedia, &RegistroEditado.DicaDificil};
  // Levels outside 1..3 change nothing.
  if (nivel >= 1 && nivel <= 3) *campos[nivel - 1] = campoFixo(texto);
}

bool EditorBanco::ReorganizarPalavras() { return gravar(reorganizar(registros_)); }

bool EditorBanco::gravar(std::vector<RegistroPalavra> novos) {
  ultimaFalha_ = common::tryWriteFileAtomic(arquivo_, codificarBanco(novos));
  // registros_ is replaced only after the write succeeds, and ultimaFalha_ keeps the reason for
  // ultimaFalha().
  if (!ultimaFalha_) return false;
  registros_ = std::move(novos);
  return true;
}

}  // namespace rovavevu
