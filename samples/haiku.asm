frost on the window
the kettle starts its low song
nobody is up
