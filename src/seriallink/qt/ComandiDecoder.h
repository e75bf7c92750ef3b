// The File menu's decoder commands (and their toolbar buttons): receive a list from the decoder, which opens it
// in the editor as a new, modified list, and send the open list to the decoder.
#pragma once

class QWidget;

void Mnu_CommDownload_Click(QWidget* finestraPrincipale);
void Mnu_CommUpload_Click(QWidget* finestraPrincipale);
