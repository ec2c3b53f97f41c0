#include "dialogs/commun/progression.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>

// The box, whose Échap and close box ask to stop only while its button can.
class BoiteProgression::Boite : public QProgressDialog {
public:
    explicit Boite(QWidget* parent) : QProgressDialog(parent), bouton(new QPushButton(QStringLiteral("Interrompre")))
    {
        setCancelButton(bouton);
    }
    void reject() override
    {
        if (bouton->isEnabled())
            QProgressDialog::reject();
    }
    QPushButton* bouton;

protected:
    void closeEvent(QCloseEvent* evenement) override
    {
        if (bouton->isEnabled())
            QProgressDialog::closeEvent(evenement);
        else
            evenement->ignore();
    }
};

BoiteProgression::BoiteProgression(QWidget* parent, QString nomObjet, QString titre)
    : parent_(parent), nomObjet_(std::move(nomObjet)), titre_(std::move(titre))
{
}

BoiteProgression::~BoiteProgression() = default;

void BoiteProgression::FixeTitre(const QString& titre)
{
    titre_ = titre;
    if (boite_)
        boite_->setWindowTitle(titre_);
}

bool BoiteProgression::montre(int faites, int total, const QString& texte, bool interruptible)
{
    // Many short computations in a row (thousands of curves) ask at each start: the box
    // shows and listens a few tens of times a second, whatever the number of questions.
    if (boite_ && derniereMontre_.isValid() && derniereMontre_.elapsed() < IntervalleMontre
        && boite_->bouton->isEnabled() == interruptible)
        return !boite_->wasCanceled();
    if (!boite_) {
        boite_ = std::make_unique<Boite>(parent_);
        boite_->setObjectName(nomObjet_);
        boite_->setWindowTitle(titre_);
        boite_->setWindowModality(Qt::ApplicationModal);
        boite_->setMinimumDuration(0);
        // The box stays until its owner ends (a bar at 0 of 0 is at its end from the start).
        boite_->setAutoReset(false);
        boite_->setAutoClose(false);
        // Échap closes the box: that asks to stop as its button does.
        QObject::connect(boite_.get(), &QDialog::rejected, boite_.get(), &QProgressDialog::cancel);
        boite_->show();
    }
    boite_->bouton->setEnabled(interruptible);
    boite_->setMaximum(total);
    boite_->setLabelText(texte);
    boite_->setValue(faites);
    // The box is modal: only its own events and the paints of the windows come through.
    QCoreApplication::processEvents();
    derniereMontre_.start();
    return !boite_->wasCanceled();
}
