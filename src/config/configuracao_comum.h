#pragma once

#include "common/interaction.h"
#include "data/buffered_table.h"

#include <QColor>
#include <QString>
#include <initializer_list>

namespace prestador {

// The notice of the configuration windows after a save: an information box
// without caption.
inline void avisarSalvo(Interaction& ui) {
    ui.message(Interaction::Icon::Information, QString(), QStringLiteral("Salvo com sucesso!"));
}

// The columns the user cannot change are shown on a tinted background.
inline void tingirSomenteLeitura(BufferedTable& t, std::initializer_list<const char16_t*> colunas) {
    const QColor tinta(255, 255, 225);
    for (const char16_t* c : colunas) t.setBackground(c, tinta);
}

}  // namespace prestador
