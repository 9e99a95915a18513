cls
cd ..\
cd ..\
cd ..\
ZphViewer house
cd user
cd SolarDHW
cd cfg
