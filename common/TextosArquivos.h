#pragma once
// Why a file could not be written, as both games tell the player (UTF-8). Kept in one
// place so that the two games word the same failure the same way.
#include <string>

#include "common/Files.h"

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

}  // namespace common::textos
