cls
..\..\..\bps.exe -mode text -file house.cfg -p def silent