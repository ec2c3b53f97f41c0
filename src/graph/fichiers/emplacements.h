// Where the files the user asks for land, and what a path named as a file to read is.
//
// - The working folder (point caches, copies, working files) is removed when the program
//   ends: a file the user asked for never goes there, nor into the temporary folder.
// - With nothing better known, files are proposed in the user's documents folder, else (a
//   new account has none yet) in the home folder.
#pragma once

#include <QString>

// The user's documents folder when it exists, else the home folder.
QString DossierUtilisateur();

// The folder the file dialogs open in: the last folder the user chose a document in
// (EtatGraphe::DernierDossier) while it exists and is not a folder of working files, else
// DossierUtilisateur().
QString DossierPropose();

// True when the folder exists and files can be made in it.
bool DossierInscriptible(const QString& dossier);

// True when the path is the working folder or the temporary folder, or lies in one: their
// files are the program's own.
bool DansDossiersDeTravail(const QString& chemin);

// Empty when a file the user names may be written at that path; else the French reason: it
// lies in a folder of working files, which the end of the program empties.
QString RefusDossierDeTravail(const QString& chemin);

// Where files the user asked for are written, given the folder they belong in.
struct DossierEcriture {
    QString dossier;   // voulu, or DossierUtilisateur() in its place
    QString avis;      // empty when voulu is taken; else the French word that says why not
};
// voulu when it can be written and is not a folder of working files; else the user's
// folder, with a word.
DossierEcriture DossierPourEcrire(const QString& voulu);

// Empty when the path names a regular file (links followed); else the French reason it
// cannot be read as one: "Fichier … introuvable !" when nothing is there, or what is there
// (a folder, a device, a pipe, a socket).
QString RefusFichier(const QString& chemin);
