control for   # overall descr 
* Building
building cntl fn model  # bld descr
   2  # No. of functions
* Control Function    #  1
# senses dry bulb temperature in 
    0    0    0    0    0  # sensor data
# actuates air point of the current zone
    0    0    0    0  # actuator data
    1 # No. day types
# [free floating] ++++++ Day Type: 1 +++++
    1  365  # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
#    >>>>Day Type: 1 - Period: 1<<<<
    0     2  0.000  # ctl type, law (free floating), start @
0  # No. of data items
# END  Control Function   # 1
* Control Function    #  2
# senses dry bulb temperature in 
    1    0    0    0    0  # sensor data
# actuates the air point in zone. 
    1    0    0    0  # actuator data
    1 # No. day types
# [zone - plant link] ++++++ Day Type: 1 +++++
    1  365  # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
#    >>>>Day Type: 1 - Period: 1<<<<
    0     6  0.000  # ctl type, law (flux zone/plant), start @
7  # No. of data items
6.000 2.000 1.000 99000.000 99000.000 5.000 1.000   #  MaxHtgCap/MinHtgCap/MaxClCap/MinClCap/HtgStPt/ClStPt/
# END  Control Function   # 2
# Function:Zone links
2 1 1 
* Plant
Plant space heating house model  # plant descr
   4  # No. of loops
* Control loops    #  1
# senses var in compt.  2: @ node no.  1
   -1    2    1    0    0  # sensor data
# actuates plant component   2: @ node no.  2
   -1    2    2    0  # actuator data
    3 # No. day types
    1   151   # valid Thu  1 Jan - Sun 31 May
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
  152   273   # valid Mon  1 Jun - Wed 30 Sep
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 0.000000 0.000000 0.000000 0.000000 
  274   365   # valid Thu  1 Oct - Thu 31 Dec
     1  # No. of periods in day
   12     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 55.000000 60.000000 1.000000 0.000000 0.000000 0.000000 
* Control loops    #  2
# senses var in compt.  1: @ node no.  1
   -1    1    1    0    0  # sensor data
# actuates plant component   1: @ node no.  1
   -1    1    1    0  # actuator data
    1 # No. day types
    1   365   # valid Thu  1 Jan - Thu 31 Dec
     1  # No. of periods in day
   12    10 0.000  # ctl type, law (Cogen. controller.), start @  # No. of data items
18  # No. of data items
  2700.000000 2.000000 2.000000 1.000000 -1.000000 -1.000000 1.000000 365.000000 2.000000 62.000000 72.000000 0.800000 0.800000 0.000040 0.000000 2.000000 0.250000 0.000000 
* Control loops    #  3
# senses dry bulb temperature in zone. 
    1    0    0    0    0  # sensor data
# actuates plant component   5: @ node no.  1
   -1    5    1    0  # actuator data
    3 # No. day types
    1   151   # valid Thu  1 Jan - Sun 31 May
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.500000 21.500000 0.600000 0.000000 0.000000 0.000000 
  152   273   # valid Mon  1 Jun - Wed 30 Sep
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.500000 21.500000 0.000000 0.000000 0.000000 0.000000 
  274   365   # valid Thu  1 Oct - Thu 31 Dec
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.500000 21.500000 0.600000 0.000000 0.000000 0.000000 
* Control loops    #  4
# senses dry bulb temperature in zone. 
    1    0    0    0    0  # sensor data
# actuates plant component   4: @ node no.  1
   -1    4    1    0  # actuator data
    3 # No. day types
    1   151   # valid Thu  1 Jan - Sun 31 May
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.500000 21.500000 0.003000 0.000000 0.000000 0.000000 
  152   273   # valid Mon  1 Jun - Wed 30 Sep
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.500000 21.500000 0.000000 0.000000 0.000000 0.000000 
  274   365   # valid Thu  1 Oct - Thu 31 Dec
     1  # No. of periods in day
    1     8 0.000  # ctl type, law (On-Off control.), start @  # No. of data items
7  # No. of data items
  1.000000 20.500000 21.500000 0.003000 0.000000 0.000000 0.000000 
