#pragma once
// "Folhas para a turma...": how many sheets, which of the player's lists, the size and the
// level, the answer keys after the sheets.
#include <string>
#include <vector>

#include "common_qt/PrintDialogs.h"

class QListWidget;

namespace cacapalavras {

class FolhasTurma final : public common::WorksheetsDialog {
  Q_OBJECT
 public:
  // Every list starts ticked; `expandido` and `nivel` as the creation dialog last had them.
  FolhasTurma(QWidget* parent, const std::vector<std::string>& listas, bool expandido, int nivel);

  // The lists ticked; none ticked keeps "Criar..." disabled.
  std::vector<std::string> listas() const;
  bool expandido() const;

  QListWidget* Listas = nullptr;
  QCheckBox* Expandir = nullptr;
};

}  // namespace cacapalavras
