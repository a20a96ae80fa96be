#pragma once
// The word database editor's logic: Palavras.Dat browsed and changed one record at a
// time, compacted and sorted when the editor closes. The records live in memory and every
// change rewrites the whole file atomically, so a failed write (read-only folder, full
// disk) leaves the database on disk exactly as it was and the editor's view in step with it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/Files.h"

#include "crossword/core/Estado.h"

namespace rovavevu {

// Key filter of the word fields, on a Windows-1252 code: Backspace, Tab and Enter pass as
// they are, a letter passes upper-cased when it is a word character, anything else gives
// -1 (beep and discard).
int filtrarTeclaPalavra(unsigned char c);
// A word field's text when it loses the focus: trimmed, upper-cased, word characters only.
std::string normalizarPalavra(std::string_view texto);

// A blank record is a deleted entry, a reserved slot or an entry whose word was erased.
bool registroEmBranco(const RegistroPalavra& r);
// "AUTOR" with the credits; the hard clue says when it was written.
RegistroPalavra registroPadrao(std::string_view dicaDificil);
// Non-blank entries only, in the editor's sort order (stable: equal entries all stay);
// the default record when nothing is left.
std::vector<RegistroPalavra> reorganizar(const std::vector<RegistroPalavra>& registros);

class EditorBanco {
 public:
  enum class Resultado { Ok, FalhaLeitura, FalhaGravacao };

  explicit EditorBanco(std::filesystem::path arquivo) : arquivo_(std::move(arquivo)) {}

  // Reads the database (creating it with the default record when missing or shorter than
  // one record) and shows record 1 or the first entry after it.
  Resultado abrir();

  int contagem() const { return static_cast<int>(registros_.size()); }
  const std::vector<RegistroPalavra>& registros() const { return registros_; }
  const std::filesystem::path& arquivo() const { return arquivo_; }

  int RegistroAtual = 1;
  int Sentido = 1;
  RegistroPalavra RegistroEditado;

  // Reads RegistroAtual, moving on in the direction Sentido past blank records.
  void ExibirPalavra();
  void anterior();  // "<<"
  void proxima();   // ">>", and the move after a save with "Exibir proxima" checked

  // Each write returns false when the file could not be written; nothing changes then.
  bool SalvarPalavra();
  // Reserves the lowest blank record, or a new one at the end, and makes it current.
  bool nova();
  // Blanks the current record and moves on to the next entry.
  bool excluir();

  // The word field lost the focus with `campo` (Windows-1252). The field gets the cleaned
  // word back; true when the word already had an entry elsewhere and that entry is now shown.
  bool sairDaPalavra(std::string& campo);
  // A clue field (level 1..3) lost the focus.
  void sairDaDica(int nivel, std::string_view texto);

  // Compacts and sorts the file; the editor is done with it afterwards.
  bool ReorganizarPalavras();

  // Why the last write failed.
  const common::WriteResult& ultimaFalha() const { return ultimaFalha_; }

 private:
  bool gravar(std::vector<RegistroPalavra> novos);

  std::filesystem::path arquivo_;
  std::vector<RegistroPalavra> registros_;
  common::WriteResult ultimaFalha_;
};

}  // namespace rovavevu
