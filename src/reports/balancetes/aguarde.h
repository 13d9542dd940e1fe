#pragma once

#include "app/wait_window.h"

#include <QCoreApplication>

namespace prestador::balancetes {

// The wait window of the work windows for the length of one action, freed
// whatever happens (also when the action fails).
class Aguarde {
public:
    Aguarde() : m_janela(new TfrmAguardeVista(nullptr)) {
        m_janela->show();
        m_janela->repaint();
        QCoreApplication::processEvents();
    }
    ~Aguarde() { delete m_janela; }
    Aguarde(const Aguarde&) = delete;
    Aguarde& operator=(const Aguarde&) = delete;

private:
    TfrmAguardeVista* m_janela;
};

}  // namespace prestador::balancetes
