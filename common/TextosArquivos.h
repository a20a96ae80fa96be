#pragma once
// Why a file could not be written, as both games tell the player (UTF-8). Kept in one
// place so that the two games word the same failure the same way.
#include <string>

#include <optional>

#include "common/Files.h"
#include "common/Folders.h"

namespace common::textos {

inline std::string motivoFalha(const WriteResult& r) {
  switch (r.failure) {
    case WriteFailure::ReadOnlyFile: return "O arquivo está protegido contra gravação (somente leitura).";
    case WriteFailure::ReadOnlyFolder: return "A pasta está protegida contra gravação.";
    case WriteFailure::DiskFull: return "Não há espaço suficiente no disco. Libere espaço e tente novamente.";
    case WriteFailure::NoFolder: return "A pasta não existe.";
    case WriteFailure::NameTooLong: return "O nome do arquivo é longo demais.";
    case WriteFailure::NotAFile: return "Já existe com esse nome algo que não é um arquivo comum.";
    case WriteFailure::None:
    case WriteFailure::Other: break;
  }
  return "O sistema recusou a gravação (erro " + std::to_string(r.error) + ").";
}

// The recent list could not be written: the list kept on disk is the previous one.
inline constexpr char kFalhaRecentes[] =
    "Não foi possível atualizar a lista de arquivos recentes; a lista anterior foi mantida.";

// What the player is told once, at start-up, when the data folder did not take the
// installed files; nothing when every write went well.
inline std::optional<std::string> avisoPastaDados(const SyncResult& r, const ProgramFolders& pastas) {
  if (r.failure.failure == WriteFailure::None) return std::nullopt;
  std::string onde, texto;
  if (pastas.wordsFromShipped) {
    onde = pathToUtf8(pastas.data);
    texto = "Não foi possível gravar na sua pasta de dados. O jogo usa os arquivos instalados com o programa, "
            "e as mudanças nas palavras e os recordes não serão guardados.";
  } else {
    onde = pathToUtf8(r.file);
    switch (r.step) {
      case SyncResult::Step::Copy:
        texto = "Não foi possível copiar este arquivo instalado para a sua pasta de dados; ele não aparece no jogo.";
        break;
      case SyncResult::Step::Update:
        texto = "Não foi possível atualizar este arquivo com a versão instalada; o jogo continua com a anterior.";
        break;
      case SyncResult::Step::Record:
        texto = "Não foi possível gravar o registro dos arquivos instalados; os arquivos que você apagou podem "
                "voltar na próxima vez.";
        break;
    }
  }
  return "'" + onde + "'\r\r" + texto + "\r\r" + motivoFalha(r.failure);
}

}  // namespace common::textos
