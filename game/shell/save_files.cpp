#include "game/shell/save_files.h"

#include "app/applog.h"
#include "app/volumes.h"
#include "platform/filesystem.h"

int DeleteAbandonedSaveFile()
{
    AppLog("DeleteAbandonedSaveFile");
    // A career is kept with a write-ahead log, so its -wal and -shm go too.
    for (const char* name : {"Save/NewSaveFile.db", "Save/NewSaveFile.db-journal", "Save/NewSaveFile.db-wal",
                             "Save/NewSaveFile.db-shm", "Save/NewSaveFile.bak"}) {
        const std::string path = gSaveLoc + name;
        if (FileExists(path)) DeleteFile(path);
    }
    return 0;
}
