#pragma once

// A selection form's first series that gives rows selected for any capacity,
// every model rated, and its first row picked; whether one gave rows. The
// form is loaded, with its version and options as the test set them.
template <class F>
bool selezionaPrimaRiga(F& f)
{
    for (int s = 0; s < f.lstSerie->listCount(); ++s) {
        f.lstSerie->setListIndex(s);
        f.txtPfnom->setText("");
        f.cmdSeleziona_Click();
        auto& g = f.flxResa->grid();
        if (g.rows() > 0 && !g.textMatrix(0, 0).empty()) {
            g.setRow(0);
            g.click();
            return true;
        }
    }
    return false;
}
