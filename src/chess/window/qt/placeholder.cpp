// The Qt main window comes here.
